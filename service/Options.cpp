/*
 * Turns the command line into an Options value and supplies the help text and the default data
 * folder. parseOptions starts from the defaults and lets the arguments overwrite them one by one,
 * with number checking the numeric ones. Bad input ends in std::invalid_argument, whose message
 * names the option concerned.
 */
#include "Options.h"

#include <cstdlib>
#include <set>
#include <stdexcept>

namespace kestrova::service {

namespace {

// Accepts a whole number between low and high, both included. "12x" fails because strtol stops at
// the x, and a number too large for long fails because strtol then returns the largest long, which
// lies above the limits used here. Those limits fit an int, so the final cast loses nothing.
int number(const std::string& option, const std::string& text, int low, int high)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high)
        throw std::invalid_argument(
            option + " expects a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
}

} // namespace

// Takes XDG_DATA_HOME first, then HOME, then the current folder. A variable that is set but empty
// counts as unset.
std::string defaultDataDir()
{
    // Read while parsing the command line, before any thread starts.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) // NOLINT(concurrency-mt-unsafe)
        return std::string(xdg) + "/kestrova-service";
    const char* home = std::getenv("HOME"); // NOLINT(concurrency-mt-unsafe)
    return std::string(home && *home ? home : ".") + "/.local/share/kestrova-service";
}

// The defaults are written out by hand here, so a changed default has to be changed in this text
// as well.
std::string usage()
{
    return R"(Usage: kestrova-service [options]
       kestrova-service <command> [command options] [--data-dir DIR]

The local Kestrova Bank service: the bank, its Bitcoin and Pocketcoin nodes,
the exchange and the bank's site with market data, over HTTPS on 127.0.0.1.

Options:
  --data-dir DIR          data folder (default $XDG_DATA_HOME/kestrova-service)
  --main-port N           main port (default 38006)
  --bitcoin-port N        Bitcoin port (default 38005)
  --pocketcoin-port N     Pocketcoin port (default 38007)
  --site-port N           site and market data port (default 38008)
  --auto-activate         activate new accounts at registration
  --token-ttl SECONDS     lifetime of a sign-in token (default 86400)
  --invoice-delay SECONDS an invoice counts as paid this long after it was made
                          (default 30; -1: only the pay-invoice command pays)
  --block-seconds N       seconds per simulated block (default 60)
  --rescan-seconds N      a node wallet answers "Wallet already loading" this
                          long after a key import (default 0)
  --signin-attempts N     failed sign-ins allowed per account within 15 minutes,
                          ten times as many per network address (default 10)
  --hash-iterations N     PBKDF2-SHA256 iterations of password and passphrase
                          hashes (default 600000; tests use fewer); a password
                          hashed with fewer is hashed again at its next sign-in
  --keep-alive-seconds N  how long an idle connection is kept open for the
                          client's next request (default 60)
  --help                  show this text

Commands (run beside the server or alone, on the same data folder):
  credit --coin kvt|btc|pkoin --email E --wallet NAME --amount A [--confirmations N]
                          add coins to a wallet (display or internal name)
  pay-invoice --email E [--id N]
                          mark an invoice paid (the oldest unpaid one without --id)
  schedule --email E --currency KVT|BTC --address A --amount X --description D
                          add a scheduled payment for the account
  set-version V           the client version the service announces (e.g. 1.34)
  set-kvt-rate R          the KVT rate of the settings reply: KVT per US dollar
                          (e.g. 0.90)
  activate --email E      activate an account
  audit                   check that the ledgers add up
)";
}

Options parseOptions(int argc, char** argv)
{
    Options o;
    o.config.dataDir = defaultDataDir();
    static const std::set<std::string> commands
        = { "credit", "pay-invoice", "schedule", "set-version", "set-kvt-rate", "activate", "audit" };
    int i = 1;
    // A command is recognised only as the first argument. In "--data-dir X audit" the word audit
    // is refused as an unknown option.
    if (argc > 1 && commands.count(argv[1])) {
        o.command = argv[1];
        i = 2;
    }
    // Fetches the value after an option and moves the shared index past it, so the loop does not
    // read the value as an option. A value may itself begin with a dash, which "--invoice-delay
    // -1" needs.
    auto next = [&](const std::string& option) -> std::string {
        if (i + 1 >= argc)
            throw std::invalid_argument(option + " needs a value");
        return argv[++i];
    };
    // Server options are tested first, so --data-dir works the same after a command. Only what is
    // left goes to the command: "--email E" is stored under "email", a repeated option keeps its
    // last value, and a bare word such as the 1.34 of "set-version 1.34" becomes positional.
    // Without a command, leftovers are errors.
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help only sets a flag and parsing goes on, so a wrong argument after it still throws.
        if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--data-dir")
            o.config.dataDir = next(arg);
        else if (arg == "--main-port")
            o.config.mainPort = number(arg, next(arg), 1, 65535);
        else if (arg == "--bitcoin-port")
            o.config.bitcoinPort = number(arg, next(arg), 1, 65535);
        else if (arg == "--pocketcoin-port")
            o.config.pocketcoinPort = number(arg, next(arg), 1, 65535);
        else if (arg == "--site-port")
            o.config.sitePort = number(arg, next(arg), 1, 65535);
        else if (arg == "--auto-activate")
            o.config.autoActivate = true;
        else if (arg == "--token-ttl")
            o.config.tokenTtlSeconds = number(arg, next(arg), 1, 365 * 86400);
        else if (arg == "--invoice-delay")
            o.config.invoiceDelaySeconds = number(arg, next(arg), -1, 365 * 86400);
        else if (arg == "--block-seconds")
            o.config.blockSeconds = number(arg, next(arg), 1, 3600);
        else if (arg == "--rescan-seconds")
            o.config.rescanSeconds = number(arg, next(arg), 0, 3600);
        else if (arg == "--signin-attempts")
            o.config.signinAttempts = number(arg, next(arg), 1, 1000);
        else if (arg == "--hash-iterations")
            o.config.hashIterations = number(arg, next(arg), 1000, 100000000);
        else if (arg == "--keep-alive-seconds")
            o.server.keepAliveSeconds = number(arg, next(arg), 1, 3600);
        else if (!o.command.empty() && arg.rfind("--", 0) == 0)
            o.values[arg.substr(2)] = next(arg);
        else if (!o.command.empty())
            o.positional.push_back(arg);
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    return o;
}

} // namespace kestrova::service
