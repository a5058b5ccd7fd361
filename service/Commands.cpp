/*
 * Carries out one command-line command on the service's database and returns the process exit
 * code: 0 for success, 2 for bad arguments, 1 for other failures or an audit that finds problems.
 * The data directory is prepared before the database opens, and Bank, which keeps a reference to
 * the database, is built last. Building Bank also seeds an empty database, so a command may be the
 * first thing ever run.
 */
#include "Commands.h"
#include "DataDir.h"

#include <filesystem>
#include <iostream>
#include <regex>
#include <stdexcept>

namespace kestrova::service {

namespace {

std::string required(const Options& o, const std::string& key)
{
    // An option given with an empty value counts as missing. The exception ends the command with
    // exit code 2.
    const auto it = o.values.find(key);
    if (it == o.values.end() || it->second.empty())
        throw std::invalid_argument(o.command + " needs --" + key);
    return it->second;
}

std::string lowerEmail(std::string email)
{
    // Bank::email lowers the case of addresses in requests, so commands must do the same to reach
    // the same account. The cast matters because std::tolower is undefined for negative char
    // values.
    for (auto& ch : email)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return email;
}

std::string onlyArgument(const Options& o)
{
    if (o.positional.size() != 1)
        throw std::invalid_argument(o.command + " needs one value");
    return o.positional.front();
}

} // namespace

int runCommand(const Options& o)
{
    try {
        prepareDataDir(o.config.dataDir);
        Database db(databasePath(o.config.dataDir));
        Bank bank(db, o.config);
        if (o.command == "credit") {
            const std::string coin = required(o, "coin");
            // The last branch throws, so c always holds one of the three coins.
            const Coin c = coin == "kvt" || coin == "KVT" ? Coin::Kvt
                : coin == "btc" || coin == "BTC"          ? Coin::Bitcoin
                : coin == "pkoin" || coin == "PKOIN"
                ? Coin::Pocketcoin
                : throw std::invalid_argument("--coin is kvt, btc or pkoin");
            int confirmations = 6;
            if (auto it = o.values.find("confirmations"); it != o.values.end())
                confirmations = std::stoi(it->second);
            // Many credits at once make a long history to try the lists on.
            int times = 1;
            if (auto it = o.values.find("times"); it != o.values.end())
                times = std::stoi(it->second);
            if (times < 1 || times > 100000)
                throw std::invalid_argument("--times is a whole number from 1 to 100000");
            // Options are read before each call to credit, so a missing one throws in the first
            // round, before anything is credited.
            for (int i = 0; i < times; ++i)
                bank.credit(c, lowerEmail(required(o, "email")), required(o, "wallet"), required(o, "amount"),
                    confirmations);
            std::cout << "Credited " << required(o, "amount") << " " << coinCode(c);
            if (times > 1)
                std::cout << " " << times << " times";
            std::cout << std::endl;
        } else if (o.command == "pay-invoice") {
            // Stays empty without --id, which tells payInvoice that no particular invoice was
            // named.
            std::optional<std::int64_t> id;
            if (auto it = o.values.find("id"); it != o.values.end())
                id = std::stoll(it->second);
            std::cout << "Invoice No. " << bank.payInvoice(lowerEmail(required(o, "email")), id) << " paid"
                      << std::endl;
        } else if (o.command == "schedule") {
            bank.schedule(lowerEmail(required(o, "email")), required(o, "currency"), required(o, "address"),
                required(o, "amount"), required(o, "description"));
            std::cout << "Scheduled payment added" << std::endl;
        } else if (o.command == "set-version" || o.command == "set-kvt-rate") {
            const std::string value = onlyArgument(o);
            // The whole value must match: "1.34" and "12" pass, while "1.", "-1" and "12345" do
            // not.
            if (!std::regex_match(value, std::regex("[0-9]{1,4}(\\.[0-9]{1,6})?")))
                throw std::invalid_argument(o.command + " expects a number such as 1.34");
            auto tx = db.transaction();
            // "chf" is the setting that Bank::kvtPerUsd reads. A value of 0 passes the pattern,
            // but that method then uses its default rate.
            db.setSetting(o.command == "set-version" ? "version" : "chf", value);
            tx.commit();
            std::cout << (o.command == "set-version" ? "Version " : "KVT rate ") << value << std::endl;
        } else if (o.command == "activate") {
            bank.activate(lowerEmail(required(o, "email")));
            std::cout << "Account activated" << std::endl;
        } else if (o.command == "audit") {
            const auto problems = bank.audit();
            for (const auto& p : problems)
                std::cout << p << std::endl;
            // The exit code lets a script notice problems without reading the output.
            if (!problems.empty())
                return 1;
            std::cout << "Ledgers balanced" << std::endl;
        }
        return 0;
    } catch (const std::invalid_argument& e) {
        // This clause stands before the general one, which would otherwise take invalid_argument
        // as well and return 1.
        std::cerr << "kestrova-service: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kestrova-service: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace kestrova::service
