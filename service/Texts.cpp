#include "Texts.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace kestrova::service {

namespace {

// One message in three languages. A row must fill all three pointers: one left out would be null,
// and tr() builds a std::string from it, which is undefined for null. Translations may move or
// repeat the places %1, %2 and so on, but must give each number the same meaning, since tr()
// passes the same arguments to every language.
struct Entry {
    const char* en;
    const char* ru;
    const char* uk;
};

// Texts that report an accepted transfer or profile change hold the English
// word "success" in every language: the client looks for it.
const Entry kTexts[] = {
    { "Your session is no longer valid. Please sign in again.",
        "Сеанс больше не действителен. Войдите снова.", "Сеанс більше не дійсний. Увійдіть знову." },
    { "The parameter %1 is missing.", "Не указан параметр %1.", "Не вказано параметр %1." },
    { "The parameter %1 is too long.", "Параметр %1 слишком длинный.", "Параметр %1 задовгий." },
    { "The parameter %1 holds characters that are not allowed (quotes, backslashes, braces, brackets or "
      "control "
      "characters).",
        "Параметр %1 содержит недопустимые символы (кавычки, обратную косую черту, скобки или управляющие "
        "символы).",
        "Параметр %1 містить неприпустимі символи (лапки, зворотну косу риску, дужки або керівні символи)." },
    { "The parameter %1 is not a valid number.", "Параметр %1 не является числом.",
        "Параметр %1 не є числом." },
    { "Unknown operation.", "Неизвестная операция.", "Невідома операція." },
    { "The service is busy. Please try again.", "Сервис занят. Повторите попытку.",
        "Сервіс зайнятий. Спробуйте ще раз." },
    { "Enter a valid e-mail address.", "Введите правильный адрес электронной почты.",
        "Введіть правильну адресу електронної пошти." },
    { "An account with this e-mail already exists.", "Учётная запись с этим адресом уже существует.",
        "Обліковий запис із цією адресою вже існує." },
    { "The password must have 8 to 64 characters and no blanks or characters of : / ? # [ ] @ ! $ & ` ( ) * "
      "+ , ; = "
      "\\ % \".",
        "Пароль должен содержать от 8 до 64 символов без пробелов и символов : / ? # [ ] @ ! $ & ` ( ) * + , "
        "; = \\ % \".",
        "Пароль має містити від 8 до 64 символів без пробілів і символів : / ? # [ ] @ ! $ & ` ( ) * + , ; = "
        "\\ % \"." },
    { "Enter your name (1 to 100 characters).", "Введите имя (от 1 до 100 символов).",
        "Введіть ім'я (від 1 до 100 символів)." },
    { "The name and the e-mail cannot contain the text %1.", "Имя и адрес не могут содержать текст %1.",
        "Ім'я та адреса не можуть містити текст %1." },
    { "Registration complete. Open this link to activate your account: %1",
        "Регистрация завершена. Чтобы активировать учётную запись, откройте ссылку: %1",
        "Реєстрацію завершено. Щоб активувати обліковий запис, відкрийте посилання: %1" },
    { "Registration complete. Your account is active: you can sign in now.",
        "Регистрация завершена. Учётная запись активна: можно войти.",
        "Реєстрацію завершено. Обліковий запис активний: можна увійти." },
    { "If an account with this e-mail exists, a link to set a new password has been sent to it.",
        "Если учётная запись с этим адресом существует, на него отправлена ссылка для нового пароля.",
        "Якщо обліковий запис із цією адресою існує, на неї надіслано посилання для нового пароля." },
    { "Profile updated successfully.", "Профиль обновлён (success).", "Профіль оновлено (success)." },
    { "The password is incorrect.", "Неверный пароль.", "Неправильний пароль." },
    { "The IBAN is not valid.", "IBAN указан неверно.", "IBAN вказано неправильно." },
    { "Your account and its wallets have been deleted.", "Учётная запись и её кошельки удалены.",
        "Обліковий запис і його гаманці видалено." },
    { "Deleting the account is not possible while its wallets hold funds.",
        "Удаление учётной записи не возможно, пока на кошельках есть средства.",
        "Видалення облікового запису не можливе, доки на гаманцях є кошти." },
    { "Wallet not found.", "Кошелёк не найден.", "Гаманець не знайдено." },
    { "Wallet %1 created.", "Кошелёк %1 создан.", "Гаманець %1 створено." },
    { "The wallet is now called %1.", "Кошелёк переименован в %1.", "Гаманець перейменовано на %1." },
    { "The wallet is now protected by its passphrase.", "Кошелёк защищён парольной фразой.",
        "Гаманець захищено парольною фразою." },
    { "The wallet already has a passphrase: change it instead.",
        "У кошелька уже есть парольная фраза: измените её.", "Гаманець уже має парольну фразу: змініть її." },
    { "The wallet has no passphrase yet: encrypt it first.",
        "У кошелька нет парольной фразы: сначала зашифруйте его.",
        "Гаманець не має парольної фрази: спершу зашифруйте його." },
    { "The wallet passphrase has been changed.", "Парольная фраза кошелька изменена.",
        "Парольну фразу гаманця змінено." },
    { "The wallet passphrase is incorrect.", "Неверная парольная фраза кошелька.",
        "Неправильна парольна фраза гаманця." },
    { "Enter a passphrase.", "Введите парольную фразу.", "Введіть парольну фразу." },
    { "The wallet has been deleted.", "Кошелёк удалён.", "Гаманець видалено." },
    { "Deleting the wallet is not possible: it still holds funds.",
        "Удаление кошелька не возможно: на нём есть средства.",
        "Видалення гаманця не можливе: на ньому є кошти." },
    { "New address: %1", "Новый адрес: %1", "Нова адреса: %1" },
    { "The address has been deleted.", "Адрес удалён.", "Адресу видалено." },
    { "Address not found.", "Адрес не найден.", "Адресу не знайдено." },
    { "Deleting the address is not possible: it still holds funds.",
        "Удаление адреса не возможно: на нём есть средства.",
        "Видалення адреси не можливе: на ній є кошти." },
    { "The address is not valid.", "Адрес указан неверно.", "Адресу вказано неправильно." },
    { "No KVT wallet has this address.", "Ни один кошелёк KVT не имеет этого адреса.",
        "Жоден гаманець KVT не має цієї адреси." },
    { "The address type must be legacy, p2sh-segwit or bech32.",
        "Тип адреса: legacy, p2sh-segwit или bech32.", "Тип адреси: legacy, p2sh-segwit або bech32." },
    { "The amount must be greater than zero.", "Сумма должна быть больше нуля.",
        "Сума має бути більшою за нуль." },
    { "The figures of the transfer do not agree (amount, amount sent and fees).",
        "Суммы перевода не согласуются (сумма, отправляемая сумма и комиссии).",
        "Суми переказу не узгоджуються (сума, сума до відправлення та комісії)." },
    { "Insufficient funds: the wallet holds %1 %2.", "Недостаточно средств: на кошельке %1 %2.",
        "Недостатньо коштів: на гаманці %1 %2." },
    { "Payment sent successfully. Payment ID: %1", "Платёж отправлен (success). ID платежа: %1",
        "Платіж надіслано (success). ID платежу: %1" },
    { "The wallet cannot pay to one of its own addresses.", "Кошелёк не может платить на собственный адрес.",
        "Гаманець не може платити на власну адресу." },
    { "The exchange account pays only against your own transfer to it or a paid invoice, and there is none "
      "open.",
        "Обменный счёт платит только против вашего перевода на него или оплаченного счёта, а открытых нет.",
        "Обмінний рахунок платить лише проти вашого переказу на нього або сплаченого рахунку, а відкритих "
        "немає." },
    { "The exchange payment is larger than your transfer covers: %1 USD open, %2 USD asked.",
        "Выплата обмена больше, чем покрывает ваш перевод: открыто %1 USD, запрошено %2 USD.",
        "Виплата обміну більша, ніж покриває ваш переказ: відкрито %1 USD, запитано %2 USD." },
    { "The exchange account passphrase is incorrect.", "Неверная парольная фраза обменного счёта.",
        "Неправильна парольна фраза обмінного рахунку." },
    { "The exchange has not enough %1 at the moment.", "У обменника сейчас недостаточно %1.",
        "В обмінника зараз недостатньо %1." },
    { "The exchange transfer was returned to your wallet successfully.",
        "Перевод на обмен возвращён на ваш кошелёк (success).",
        "Переказ на обмін повернуто на ваш гаманець (success)." },
    { "There is no exchange transfer of this wallet to return.",
        "Нет перевода на обмен с этого кошелька для возврата.",
        "Немає переказу на обмін із цього гаманця для повернення." },
    { "Invoice No. %1: pay %2 USD for %3 %4 to Kestrova Bank, IBAN CH93 0076 2011 6238 5295 7, reference "
      "KB-%1. "
      "The purchase is delivered as soon as the payment arrives.",
        "Счёт № %1: оплатите %2 USD за %3 %4 на счёт Kestrova Bank, IBAN CH93 0076 2011 6238 5295 7, "
        "назначение KB-%1. "
        "Покупка будет зачислена сразу после поступления платежа.",
        "Рахунок № %1: сплатіть %2 USD за %3 %4 на рахунок Kestrova Bank, IBAN CH93 0076 2011 6238 5295 7, "
        "призначення KB-%1. Покупку буде зараховано одразу після надходження платежу." },
    { "The currency must be BTC or KVT.", "Валюта должна быть BTC или KVT.", "Валюта має бути BTC або KVT." },
    { "An invoice can be at most %1 USD.", "Счёт не может превышать %1 USD.",
        "Рахунок не може перевищувати %1 USD." },
    { "%1 Payment was successful! Invoice No. %2, %3 USD.", "%1 Payment was successful! Счёт № %2, %3 USD.",
        "%1 Payment was successful! Рахунок № %2, %3 USD." },
    { "0", "0", "0" },
    { "Withdrawal of %1 USD to %2 accepted, reference %3. It reaches the account within one to three banking "
      "days.",
        "Вывод %1 USD на %2 принят, номер %3. Средства поступят на счёт в течение одного-трёх банковских "
        "дней.",
        "Виведення %1 USD на %2 прийнято, номер %3. Кошти надійдуть на рахунок протягом одного-трьох "
        "банківських днів." },
    { "%1 The KVT of your withdrawal transfer were returned to your wallet.",
        "%1 KVT вашего перевода на вывод возвращены на кошелёк.",
        "%1 KVT вашого переказу на виведення повернуто на гаманець." },
    { "The address does not belong to this wallet.", "Адрес не принадлежит этому кошельку.",
        "Адреса не належить цьому гаманцю." },
    { "The private key is not valid for this coin.", "Закрытый ключ недействителен для этой монеты.",
        "Закритий ключ недійсний для цієї монети." },
    { "The limit of %1 has been reached.", "Достигнут предел: %1.", "Досягнуто межі: %1." },
    { "The bank fee for this transfer is at least %1 %2; the request carries %3 %2.",
        "Комиссия банка за этот перевод не меньше %1 %2; в запросе указано %3 %2.",
        "Комісія банку за цей переказ не менша за %1 %2; у запиті вказано %3 %2." },
    { "The network fee for this transfer is at least %1 %2; the request carries %3 %2.",
        "Комиссия сети за этот перевод не меньше %1 %2; в запросе указано %3 %2.",
        "Комісія мережі за цей переказ не менша за %1 %2; у запиті вказано %3 %2." },
    { "Too many failed sign-in attempts. Please wait %1 minutes and try again.",
        "Слишком много неудачных попыток входа. Подождите %1 мин. и попробуйте снова.",
        "Забагато невдалих спроб входу. Зачекайте %1 хв. і спробуйте знову." },
    { "The parameter request_id must hold 1 to 64 Latin letters, digits, hyphens or underscores. Nothing "
      "was carried out.",
        "Параметр request_id должен содержать от 1 до 64 латинских букв, цифр, дефисов или подчёркиваний. "
        "Ничего не выполнено.",
        "Параметр request_id має містити від 1 до 64 латинських літер, цифр, дефісів або підкреслень. "
        "Нічого не виконано." },
    { "This request_id was already used for a different request. Nothing was carried out.",
        "Этот request_id уже использован для другого запроса. Ничего не выполнено.",
        "Цей request_id уже використано для іншого запиту. Нічого не виконано." },
    { "The account has used %1 request ids within 24 hours, the most it may. Nothing was carried out.",
        "Учётная запись использовала %1 request_id за 24 часа, больше нельзя. Ничего не выполнено.",
        "Обліковий запис використав %1 request_id за 24 години, більше не можна. Нічого не виконано." },
    { "A withdrawal pays out only against your transfer for a withdrawal, and there is none open.",
        "Вывод выплачивается только против вашего перевода на вывод, а открытых нет.",
        "Виведення виплачується лише проти вашого переказу на виведення, а відкритих немає." },
};
static_assert(
    std::size(kTexts) == static_cast<std::size_t>(Msg::WithdrawalNoCredit) + 1, "one text a message");

// Works in place. from must not be empty: an empty string is found at every position, so the loop
// would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // Stepping over the inserted text keeps it from being searched again in this call. With from
    // "%1" and to "a%1" the loop would otherwise find the same place forever.
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
}

// Moves from lead byte to lead byte, each telling how many continuation bytes must follow. An
// empty text passes.
bool validUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the count: 0xE2 >> 4 is 14, so two bytes follow, as
        // in the euro sign E2 82 AC. A stray continuation byte, or 0xF8 and above, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII characters, and lead bytes above
        // 0xF4 lie beyond U+10FFFF. The last test catches a sequence cut off by the end of the
        // text: for a lone C3, 0 + 1 >= 1 holds. The test for a negative count must come first,
        // because -1 converted to size_t would be a huge number.
        if (extra < 0 || (c >= 0x80 && c < 0xC2) || c > 0xF4
            || i + static_cast<std::size_t>(extra) >= text.size())
            return false;
        // Continuation bytes have 10 as their top two bits, so shifting by 6 leaves 2. The bounds
        // test above already covers these reads.
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 2)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace

// The match is exact, so an empty code, "RU" or a language without messages falls back to English.
Lang langFrom(const std::string& code)
{
    if (code == "ru")
        return Lang::Ru;
    if (code == "uk")
        return Lang::Uk;
    return Lang::En;
}

// The inverse of langFrom() for the three languages.
std::string langCode(Lang lang)
{
    return lang == Lang::Ru ? "ru" : lang == Lang::Uk ? "uk" : "en";
}

std::string tr(Lang lang, Msg msg, std::initializer_list<std::string> args)
{
    // The rows carry no key: the position in kTexts is the value of the Msg. A row inserted,
    // removed or moved without the same change to the enumeration shifts every message after it,
    // and a value past the last row would read outside the array.
    const Entry& e = kTexts[static_cast<int>(msg)];
    std::string text = lang == Lang::Ru ? e.ru : lang == Lang::Uk ? e.uk : e.en;
    // The first argument fills %1, the second %2. "%1" also matches the start of "%10", so a text
    // can have at most nine places. A place without an argument stays visible in the text, and a
    // surplus argument has no effect. A percent sign without a number, as in the password message,
    // is left alone.
    int n = 1;
    for (const auto& a : args)
        replaceAll(text, "%" + std::to_string(n++), a);
    return text;
}

// Returns whole minor units: "0.0001" with 8 decimals gives 10000. No value means unreadable text,
// while 0 is a valid result, also for an amount too small to count. Negative amounts are accepted,
// so a caller that needs a positive one has to test the sign.
std::optional<std::int64_t> parseAmount(const std::string& text, int decimals)
{
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars() does not accept a leading plus sign. A lone "+" leaves an empty range,
    // which it rejects.
    if (*begin == '+')
        ++begin;
    double value = 0;
    // Unlike strtod(), this ignores the locale, so the decimal separator is always a point. The
    // general format also takes exponents such as "1e3".
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // ptr != end rejects trailing characters: "1,5" stops at the comma. from_chars() also reads
    // "inf" and "nan", hence the test for a finite value.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    const double scaled = value * std::pow(10.0, decimals);
    // Below about 9.007e15 (2 to the power of 53) a double holds every whole number exactly, so
    // results within this limit convert to an integer without loss.
    if (std::fabs(scaled) > 9e15)
        return std::nullopt;
    // Rounding is needed because decimal fractions are rarely exact in binary: 0.29 * 100 comes
    // out just below 29, and a plain cast would give 28.
    return static_cast<std::int64_t>(std::nearbyint(scaled));
}

// Uses integers and digits only, so nothing is rounded, and trailing zeros stay: 100 with 2
// decimals gives "1.00". With 0 decimals there is no point.
std::string formatAmount(std::int64_t minor, int decimals)
{
    const bool negative = minor < 0;
    std::string digits = std::to_string(negative ? -minor : minor);
    if (decimals > 0) {
        // Pads with zeros until one digit stands before the point. For 5 with 8 decimals, 8 + 1 -
        // 1 = 8 zeros are added, and the point goes in at position 9 - 8 = 1, giving "0.00000005".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return negative ? "-" + digits : digits;
}

// maxLength counts bytes, not characters, so a Cyrillic letter uses up two. Length is tested
// first: a text that is both too long and malformed reports TooLong.
TextCheck checkText(const std::string& text, std::size_t maxLength, bool allowComma)
{
    if (text.size() > maxLength)
        return TextCheck::TooLong;
    // The bytes are read as unsigned because, where char is signed, those of UTF-8 letters would
    // be negative and fall under the test for control characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '{' || c == '}' || c == '[' || c == ']'
            || (!allowComma && c == ','))
            return TextCheck::BadChars;
    }
    // Malformed UTF-8 is reported in the same way as a forbidden character.
    return validUtf8(text) ? TextCheck::Ok : TextCheck::BadChars;
}

// Adds the comma between records, not the brackets: from "[" two calls make "[{a}" and then
// "[{a},{b}", and the caller appends the "]". Records are inserted as they stand, so they must
// already be JSON.
void appendRecord(std::string& list, const std::string& record)
{
    if (!list.empty() && list.back() != '[')
        list += ',';
    list += record;
}

// Returns the text with its surrounding quotes. Bytes from 0x80 up are copied unchanged, so the
// result is valid JSON only if the text is valid UTF-8.
std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static constexpr char digits[] = "0123456789abcdef";
            out += "\\u00";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Missing and empty text give the same result: the word null in quotes, a JSON string and not the
// bare literal.
std::string jsonTextOrNull(const std::optional<std::string>& text)
{
    return jsonText(text && !text->empty() ? *text : std::string("null"));
}

} // namespace kestrova::service
