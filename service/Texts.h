#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace kestrova::service {

enum class Lang { En, Ru, Uk };

Lang langFrom(const std::string& code); // de, es and anything unknown read as English
std::string langCode(Lang lang);

enum class Msg {
    SessionInvalid,
    MissingParam,
    TooLong,
    BadChars,
    BadNumber,
    UnknownOperation,
    BusyRetry,
    EmailInvalid,
    EmailTaken,
    PasswordRule,
    NameInvalid,
    ReservedWord,
    RegisteredLink,
    RegisteredActive,
    ResetSent,
    ProfileUpdated,
    WrongPassword,
    IbanInvalid,
    AccountDeleted,
    AccountNotEmpty,
    WalletNotFound,
    WalletCreated,
    WalletRenamed,
    WalletEncrypted,
    WalletAlreadyEncrypted,
    WalletNotEncrypted,
    PassphraseChanged,
    PassphraseWrong,
    PassphraseEmpty,
    WalletDeleted,
    WalletNotEmpty,
    AddressCreated,
    AddressDeleted,
    AddressNotFound,
    AddressNotEmpty,
    AddressInvalid,
    AddressUnknownKvt,
    AddressTypeInvalid,
    AmountInvalid,
    FiguresDisagree,
    InsufficientFunds,
    KvtSent,
    SelfSend,
    ExchangeNoCredit,
    ExchangeCreditShort,
    ExchangePassphrase,
    ExchangeReserves,
    ExchangeReturned,
    ExchangeNothingToReturn,
    InvoiceCreated,
    CurrencyInvalid,
    InvoiceTooLarge,
    PaymentSuccessful,
    NoNewPayment,
    WithdrawalAccepted,
    WithdrawalReturned,
    KeyNotInWallet,
    WifInvalid,
    LimitReached,
    BankFeeLow,
    NetworkFeeLow,
    SigninLimited,
    RequestIdInvalid,
    RequestIdReused,
    RequestIdLimit,
    WithdrawalNoCredit,
};

std::string tr(Lang lang, Msg msg, std::initializer_list<std::string> args = {});

// Money in minor units: cents for KVT and USD, satoshi for BTC and PKOIN.
std::optional<std::int64_t> parseAmount(const std::string& text, int decimals);
std::string formatAmount(std::int64_t minor, int decimals);

// Why a user text cannot be stored, or empty when it can. Quotes, backslashes,
// braces and brackets are refused because the client reads replies by plain
// text search and would cut a value at them.
enum class TextCheck { Ok, TooLong, BadChars };
TextCheck checkText(const std::string& text, std::size_t maxLength, bool allowComma = true);

// Appends one record to a JSON list under construction ("[" or "...,[" so far).
void appendRecord(std::string& list, const std::string& record);

std::string jsonText(const std::string& text); // "..." with escapes
std::string jsonTextOrNull(const std::optional<std::string>& text); // "null" text for none

} // namespace kestrova::service
