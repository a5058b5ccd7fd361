/*
 * Carries a user account through its life in the database: registration, activation, sign-in,
 * profile change, password reset and deletion, with the public settings reply beside them. The op
 * methods read their fields from the request context and return the reply text, while
 * activationPage and resetPage answer the links written to the outbox with HTML. Where an existing
 * account's password is asked for, checkSigninWait runs before passwordMatches, and both work on
 * the same record of failed attempts. The database holds passwords, link codes and tokens as
 * hashes; the plain token or code leaves in the reply or the link.
 */
#include "Bank.h"
#include "Site.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace kestrova::service {

namespace {

// One text answers missing fields, an unknown address, an inactive account and a wrong password,
// so the reply does not tell which it was.
constexpr const char* kLoginFailed = "Login falled or account is not activated.";
// Fills the reply's "passw" field, so the password itself is not sent back.
constexpr const char* kPasswordPlaceholder = "********";
constexpr const char* kRefusedPasswordChars = ":/?#[]@!$&`()*+,;=\\% \"";

// Sign-in sends a single space for an empty IBAN or holder's name. opUpdateUser turns that space
// back into an empty value when a client returns it.
std::string blankWhenEmpty(const std::string& s)
{
    return s.empty() ? " " : s;
}

bool validEmail(const std::string& e)
{
    const auto at = e.find('@');
    if (e.size() < 7 || e.size() > 100 || at == std::string::npos || at == 0
        || e.find('@', at + 1) != std::string::npos)
        return false;
    const auto dot = e.find('.', at);
    if (dot == std::string::npos || dot == at + 1 || e.back() == '.')
        return false;
    for (unsigned char ch : e)
        if (!(std::isalnum(ch) || ch == '.' || ch == '_' || ch == '-' || ch == '+' || ch == '@'))
            return false;
    return true;
}

std::string newPassword()
{
    // Leaves out I, O, l, 0 and 1, which are easily misread when copied from the page. Twelve of
    // these characters also meet the length and character rules of checkPassword.
    static constexpr char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string out;
    // sizeof counts the closing NUL as well; the -1 keeps it out of the password.
    for (auto b : randomBytes(12))
        out += alphabet[b % (sizeof alphabet - 1)];
    return out;
}

} // namespace

void Bank::checkNameAndEmail(Ctx& c, const std::string& name, const std::string& mail)
{
    // The sign-in reply is read by first occurrence of each key's text, so a
    // value must not carry the text of a key that follows it.
    auto reserved = [&](const std::string& value, std::initializer_list<const char*> laterKeys) {
        for (const char* key : laterKeys)
            if (value.find(key) != std::string::npos)
                refuse(c, Msg::ReservedWord, { key });
    };
    reserved(name, { "email", "passw", "language", "token", "activ", "iban", "holders_name" });
    if (!validEmail(mail))
        refuse(c, Msg::EmailInvalid);
    // The list is shorter than the one for the name because "email" does not come after the
    // address in the reply.
    reserved(mail, { "passw", "language", "token", "activ", "iban", "holders_name" });
}

void Bank::checkPassword(Ctx& c, const std::string& password)
{
    // The length counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts
    // twice towards the limits of 8 and 64.
    if (password.size() < 8 || password.size() > 64
        || password.find_first_of(kRefusedPasswordChars) != std::string::npos
        || checkText(password, 64) != TextCheck::Ok)
        refuse(c, Msg::PasswordRule);
}

void Bank::checkSigninWait(Ctx& c, const std::string& account)
{
    // Zero minutes means that no wait applies. Call this before passwordMatches, so that an
    // attempt made during the wait is refused before any hash is computed.
    if (const int minutes = signins_.waitMinutes(account, c.peer, c.now))
        refuse(c, Msg::SigninLimited, { std::to_string(minutes) });
}

// A null hash stands for an account that may not sign in; the result is then false whatever the
// password. Each call also updates the attempt record: success goes in by account, failure by
// account and peer.
bool Bank::passwordMatches(
    Ctx& c, const std::string& account, const std::string* hash, const std::string& password)
{
    // An unknown or inactive account costs the same hash as a known one, so
    // that the time of the reply does not tell which addresses exist.
    static const std::string noAccount = hashSecret(randomHex(16), config_.hashIterations);
    // The verification has to stand left of the &&. With the pointer tested first, a null hash
    // would skip the slow work and the reply would come back sooner.
    const bool ok = verifySecret(hash ? *hash : noAccount, password) && hash;
    if (ok)
        signins_.succeeded(account);
    else
        signins_.failed(account, c.peer, c.now);
    return ok;
}

std::string Bank::opSettings(Ctx&)
{
    // One transaction covers the three reads, so the version and the rates in a reply belong
    // together.
    auto tx = db_.transaction();
    const std::string version = db_.setting("version", "1.33");
    const std::string chf = db_.setting("chf", kDefaultKvtRate);
    const std::string chfauto = db_.setting("chfauto", "");
    tx.commit();
    const std::string site = "https://" + config_.host + ":" + std::to_string(config_.sitePort);
    // "version_as" and "version_gp" carry the same stored version, and "dollar" repeats the "chf"
    // rate.
    return "{\"support_phone\":\"+41 44 555 01 23\",\"support_email\":\"support@kestrova.bank\","
           "\"version_as\":"
        + jsonText(version) + ",\"version_gp\":" + jsonText(version)
        + ",\"video_drv\":" + jsonText(site + "/kestrovabank/instruction/en/default.html") + ",\"video_pas\":"
        + jsonText(site + "/kestrovabank/instruction/ru/default.html") + ",\"prog_obnov_gp\":"
        + jsonText(site + "/download/") + ",\"prog_obnov_as\":" + jsonText(site + "/download/")
        + ",\"ownsite\":" + jsonText(site + "/") + ",\"dollar\":" + jsonText(chf)
        + ",\"chf\":" + jsonText(chf) + ",\"chfauto\":" + jsonText(chfauto) + ",\"request_ids\":\"Y\"}";
}

std::string Bank::opSignin(Ctx& c)
{
    const auto address = c.q.get("email");
    const auto password = c.q.get("passw");
    if (!address || !password || address->size() > 100 || password->size() > 200)
        return kLoginFailed;
    std::string mail = *address;
    // Clients may send "$" in place of "@". The address is brought to "@" and lower case before it
    // serves as the key for both the attempt record and the lookup.
    std::replace(mail.begin(), mail.end(), '$', '@');
    std::transform(mail.begin(), mail.end(), mail.begin(), [](unsigned char ch) { return std::tolower(ch); });

    checkSigninWait(c, mail);

    std::int64_t id = 0, active = 0;
    std::string hash, name, language, iban, holder;
    {
        auto tx = db_.transaction();
        auto s = db_.query(
            "SELECT id,pass_hash,active,name,language,iban,holders_name FROM users WHERE email=? AND "
            "system=0",
            mail);
        if (s.step()) {
            id = s.i64(0);
            hash = s.text(1);
            active = s.i64(2);
            name = s.text(3);
            language = s.text(4);
            iban = s.text(5);
            holder = s.text(6);
        }
    }
    // Without a matching row id stays 0, so an unknown and an inactive account both pass a null
    // hash and fail alike.
    if (!passwordMatches(c, mail, id && active ? &hash : nullptr, *password))
        return kLoginFailed;

    // A hash made with fewer iterations than the service now uses is made
    // again while the password is at hand.
    const std::string upgraded = secretIterations(hash) < config_.hashIterations
        ? hashSecret(*password, config_.hashIterations)
        : std::string();
    const std::string token = randomHex(16);
    auto tx = db_.transaction();
    // The old hash in the condition guards against a password changed since the read above: the
    // row then no longer matches and the newer hash stays.
    if (!upgraded.empty())
        db_.exec("UPDATE users SET pass_hash=? WHERE id=? AND pass_hash=?", upgraded, id, hash);
    // Each sign-in also clears out expired tokens of all users. The new row holds the token's hash
    // only; the token itself goes out in the reply.
    db_.exec("DELETE FROM tokens WHERE expires<=?", c.now);
    db_.exec("INSERT INTO tokens(token_hash,user_id,expires) VALUES(?,?,?)", sha256Hex(token), id,
        c.now + config_.tokenTtlSeconds);
    tx.commit();

    // The reply writes the address with "$" for "@", the reverse of the exchange at the start.
    std::string stored = mail;
    std::replace(stored.begin(), stored.end(), '@', '$');
    return "{\"id\":" + jsonText(std::to_string(id)) + ",\"name\":" + jsonText(name)
        + ",\"email\":" + jsonText(stored) + ",\"passw\":" + jsonText(kPasswordPlaceholder) + ",\"language\":"
        + jsonText(language) + ",\"token\":" + jsonText(token) + ",\"activ\":\"Y\",\"iban\":"
        + jsonText(blankWhenEmpty(iban)) + ",\"holders_name\":" + jsonText(blankWhenEmpty(holder)) + "}";
}

// Adds the user together with a first Kvt wallet named "Main" and an address in it. It opens no
// transaction itself; opRegistration holds one around the call, so that the three are committed
// together or not at all.
std::int64_t Bank::createUser(const std::string& mail, const std::string& name, const std::string& password,
    const std::string& language, bool active, std::int64_t now)
{
    db_.exec("INSERT INTO users(email,name,pass_hash,language,active,created) VALUES(?,?,?,?,?,?)", mail,
        name, hashSecret(password, config_.hashIterations), language, active ? 1 : 0, now);
    const auto id = db_.lastInsertId();
    const auto wallet = createWallet(Coin::Kvt, id, "Main", "kvt" + randomHex(8), std::nullopt, now);
    addKvtAddress(wallet, std::nullopt, now);
    return id;
}

std::string Bank::opRegistration(Ctx& c)
{
    const std::string name = text(c, "name", 100);
    const std::string mail = email(c, "email");
    const std::string password = text(c, "passw", 200);
    checkNameAndEmail(c, name, mail);
    checkPassword(c, password);

    const std::string code = randomHex(16);
    {
        auto tx = db_.transaction();
        // This lookup has no system=0 condition, so the address of a system account counts as
        // taken as well.
        if (db_.scalar("SELECT id FROM users WHERE email=?", mail))
            refuse(c, Msg::EmailTaken);
        const auto id = createUser(mail, name, password, langCode(c.lang), config_.autoActivate, c.now);
        // The code's hash is stored in the same transaction as the user, so an inactive account is
        // not committed without a way to activate it.
        if (!config_.autoActivate)
            db_.exec("UPDATE users SET activation_code=? WHERE id=?", sha256Hex(code), id);
        tx.commit();
    }
    if (config_.autoActivate)
        return tr(c.lang, Msg::RegisteredActive);
    const std::string link
        = "https://" + config_.host + ":" + std::to_string(config_.sitePort) + "/activate?code=" + code;
    std::filesystem::create_directories(config_.dataDir + "/outbox");
    std::ofstream(config_.dataDir + "/outbox/" + std::to_string(c.now) + "-activation-" + mail + ".txt")
        << "To: " << mail << "\nSubject: Activate your Kestrova Bank account\n\n"
        << link << "\n";
    return tr(c.lang, Msg::RegisteredLink, { link });
}

std::string Bank::opSendpass(Ctx& c)
{
    const std::string mail = email(c, "email");
    const std::string code = randomHex(16);
    auto tx = db_.transaction();
    const auto id = db_.scalar("SELECT id FROM users WHERE email=? AND system=0", mail);
    // An unknown address skips this block but gets the same answer below, so the text does not
    // reveal whether an account exists.
    if (id) {
        // The code holds for 3600 seconds, the hour named in the message. A further request
        // overwrites it, which ends the earlier link.
        db_.exec(
            "UPDATE users SET reset_code=?, reset_expires=? WHERE id=?", sha256Hex(code), c.now + 3600, *id);
        const std::string link
            = "https://" + config_.host + ":" + std::to_string(config_.sitePort) + "/reset?code=" + code;
        // No mail server here: the message lands in the data folder's outbox.
        std::filesystem::create_directories(config_.dataDir + "/outbox");
        std::ofstream(config_.dataDir + "/outbox/" + std::to_string(c.now) + "-password-" + mail + ".txt")
            << "To: " << mail
            << "\nSubject: New Kestrova Bank password\n\nOpen this link within one hour: " << link << "\n";
    }
    tx.commit();
    return tr(c.lang, Msg::ResetSent);
}

std::string Bank::opUpdateUser(Ctx& c)
{
    const std::string current = c.q.value("passw");
    const std::string name = text(c, "new_name", 100);
    const std::string mail = email(c, "new_email");
    const std::string password = text(c, "new_passw", 200);
    std::string iban = text(c, "iban", 50, false);
    const std::string holder = text(c, "holders_name", 100, false);
    checkNameAndEmail(c, name, mail);
    checkPassword(c, password);
    // Spaces go and letters become capitals before the check, so "ch93 0076" is treated as
    // "CH930076". A lone space, as sent at sign-in for no IBAN, becomes empty and skips the check.
    iban.erase(std::remove(iban.begin(), iban.end(), ' '), iban.end());
    std::transform(iban.begin(), iban.end(), iban.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (!iban.empty() && !isValidIban(iban))
        refuse(c, Msg::IbanInvalid);

    // The account comes from the signed-in user's id, not from the request, because new_email may
    // differ from the address whose password is being checked.
    std::string account, hash;
    {
        auto tx = db_.transaction();
        auto s = db_.query("SELECT email,pass_hash FROM users WHERE id=?", c.userId);
        if (s.step()) {
            account = s.text(0);
            hash = s.text(1);
        }
    }
    checkSigninWait(c, account);
    if (!passwordMatches(c, account, &hash, current))
        refuse(c, Msg::WrongPassword);
    // The slow hash is made before the transaction opens, so the database is not held meanwhile.
    const std::string newHash = hashSecret(password, config_.hashIterations);
    auto tx = db_.transaction();
    // The user's own row is left out, so keeping the present address is not refused as taken.
    if (db_.scalar("SELECT id FROM users WHERE email=? AND id<>?", mail, c.userId))
        refuse(c, Msg::EmailTaken);
    db_.exec("UPDATE users SET name=?, email=?, pass_hash=?, iban=?, holders_name=? WHERE id=?", name, mail,
        newHash, iban, holder == " " ? std::string() : holder, c.userId);
    // Ends the user's other sessions after the change; the token that made this request stays
    // valid.
    db_.exec("DELETE FROM tokens WHERE user_id=? AND token_hash<>?", c.userId, sha256Hex(c.q.value("token")));
    tx.commit();
    return tr(c.lang, Msg::ProfileUpdated);
}

std::string Bank::opDelete(Ctx& c)
{
    const std::string mail = email(c, "email");
    const std::string password = text(c, "passw", 200, false);
    checkSigninWait(c, mail);
    std::string hash;
    std::int64_t id = 0;
    {
        auto tx = db_.transaction();
        auto s = db_.query("SELECT id,pass_hash FROM users WHERE email=? AND system=0", mail);
        if (s.step()) {
            id = s.i64(0);
            hash = s.text(1);
        }
    }
    // Unlike sign-in, this does not ask whether the account is active, so one that was never
    // activated can be deleted too.
    if (!passwordMatches(c, mail, id ? &hash : nullptr, password))
        refuse(c, Msg::WrongPassword);
    auto tx = db_.transaction();
    // Counts what the account still holds: Kvt wallets with a balance other than zero, unspent
    // coin outputs and credits not yet repaid. One of any kind stops the deletion. The numbered ?1
    // lets a single bound id serve all three parts.
    const auto funds = db_.scalar(
        "SELECT (SELECT COUNT(*) FROM kvt_wallets WHERE user_id=?1 AND balance<>0)"
        " + (SELECT COUNT(*) FROM utxos u JOIN node_wallets w ON w.id=u.wallet_id WHERE w.user_id=?1 AND "
        "u.spent=0)"
        " + (SELECT COUNT(*) FROM credits WHERE user_id=?1 AND remaining>0)",
        id);
    if (funds.value_or(0) > 0)
        refuse(c, Msg::AccountNotEmpty);
    // Rows tied to a wallet go first, because they are found through the wallet tables. Were the
    // wallets deleted before them, the subqueries would find nothing and these rows would stay
    // behind.
    db_.exec("DELETE FROM kvt_history WHERE wallet_id IN (SELECT id FROM kvt_wallets WHERE user_id=?)", id);
    db_.exec("DELETE FROM kvt_addresses WHERE wallet_id IN (SELECT id FROM kvt_wallets WHERE user_id=?)", id);
    db_.exec("DELETE FROM node_txs WHERE wallet_id IN (SELECT id FROM node_wallets WHERE user_id=?)", id);
    db_.exec("DELETE FROM utxos WHERE wallet_id IN (SELECT id FROM node_wallets WHERE user_id=?)", id);
    db_.exec(
        "DELETE FROM node_addresses WHERE wallet_id IN (SELECT id FROM node_wallets WHERE user_id=?)", id);
    for (const char* table : { "kvt_wallets", "node_wallets", "tokens", "credits", "payouts", "invoices",
             "bank_history", "scheduled", "request_replies" }) {
        // Table names come from the fixed list above, never from a request.
        db_.exec(("DELETE FROM " + std::string(table) + " WHERE user_id=?").c_str(), id);
    }
    db_.exec("DELETE FROM users WHERE id=?", id);
    tx.commit();
    return tr(c.lang, Msg::AccountDeleted);
}

std::string Bank::activationPage(const std::string& code)
{
    auto tx = db_.transaction();
    const auto id = db_.scalar(
        "SELECT id FROM users WHERE activation_code=? AND activation_code IS NOT NULL", sha256Hex(code));
    if (!id)
        return htmlPage("en", "Activation link not valid",
            "<p>This activation link is not valid or has already been used.</p>");
    // Clearing the code makes the link work once; opening it again leads to the page above.
    db_.exec("UPDATE users SET active=1, activation_code=NULL WHERE id=?", *id);
    tx.commit();
    return htmlPage("en", "Account activated",
        "<p>Your Kestrova Bank account is active. Return to Kestrova Bank Wallet and sign in.</p>");
}

std::string Bank::resetPage(const std::string& code)
{
    // The time is taken once for both checks, so a code that is valid at the first does not expire
    // while the password is being hashed.
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    const std::string codeHash = sha256Hex(code);
    auto validCode = [&] {
        return db_.scalar("SELECT id FROM users WHERE reset_code=? AND reset_expires>?", codeHash, now);
    };
    const auto invalid = [] {
        return htmlPage(
            "en", "Link not valid", "<p>This link is not valid or has expired. Ask for a new one.</p>");
    };
    // The slow hash runs only for a code that is valid, and outside the write lock.
    {
        auto tx = db_.transaction();
        if (!validCode())
            return invalid();
    }
    const std::string password = newPassword();
    const std::string hash = hashSecret(password, config_.hashIterations);
    auto tx = db_.transaction();
    // The code is looked up again in the transaction that uses it up. If another request used it
    // during the hashing, this one finds nothing and changes no password.
    const auto id = validCode();
    if (!id)
        return invalid();
    db_.exec("UPDATE users SET pass_hash=?, reset_code=NULL, reset_expires=NULL WHERE id=?", hash, *id);
    // Ends all of the user's sessions, since they were opened with the old password.
    db_.exec("DELETE FROM tokens WHERE user_id=?", *id);
    tx.commit();
    // The password is shown on this page alone; the database has only its hash, so it cannot be
    // shown again.
    return htmlPage("en", "New password",
        "<p>Your new password is <code>" + htmlEscape(password)
            + "</code>. Sign in with it and choose your own password in Settings.</p>");
}

void Bank::pruneTokens()
{
    auto tx = db_.transaction();
    // A token counts as expired in the very second of its expiry time, the same limit as in
    // opSignin.
    db_.exec("DELETE FROM tokens WHERE expires<=?", static_cast<std::int64_t>(std::time(nullptr)));
    tx.commit();
}

void Bank::activate(const std::string& mail)
{
    auto tx = db_.transaction();
    db_.exec("UPDATE users SET active=1, activation_code=NULL WHERE email=? AND system=0", mail);
    // The update gives no sign when it matches no row, so the account is looked up afterwards. One
    // that is already active passes; an unknown or system address throws before the commit.
    if (!db_.scalar("SELECT id FROM users WHERE email=? AND system=0", mail))
        throw std::runtime_error("no account with the e-mail " + mail);
    tx.commit();
}

} // namespace kestrova::service
