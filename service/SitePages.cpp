/*
 * Builds the site's fixed HTML pages from texts compiled into the program. sitePage takes a
 * request path, works out the kind of page and the language, finds the matching entry in pages()
 * and hands its title and body to htmlPage, which wraps them in a complete document; the download
 * and start pages skip the table and go to htmlPage directly. An unknown path gives an empty
 * optional instead of an error page, and the site's route turns that into a 404. The tables are
 * constant once built, so requests on several threads can read them without a lock.
 */
#include "Site.h"

#include <map>

namespace kestrova::service {

namespace {

// Both members point at string literals, which live as long as the program, so a Page owns nothing
// and copying one copies two pointers. Text put together at run time must not be stored here
// unless something else keeps it alive. The two members are treated differently on output: the
// title is escaped, the body is not.
struct Page {
    // Plain text, without entities or tags: htmlPage escapes it and uses it twice, in the title
    // element and as the heading. An entity written here would be escaped again and show up
    // literally on the page.
    const char* title;
    // A fragment of finished HTML that htmlPage inserts unchanged below the heading. Whatever an
    // entry opens it has to close itself, because nothing checks the markup. The page title
    // already takes the first heading level, so the bodies start their own headings at the second
    // or third.
    const char* body;
};

// Pages by "<kind>/<language>".
const std::map<std::string, Page>& pages()
{
    // Built on the first call; the language makes that initialization happen once even when
    // several workers arrive together. sitePage looks entries up by exactly this key form, so a
    // differently spelled key could never be found, and of two entries with the same key only one
    // would be kept. Neighbouring literals are joined without a separator, so the space between
    // two words has to stand inside one of them. Fees and periods named in the texts are plain
    // words that follow no setting: changing one means editing it in all five languages.
    static const std::map<std::string, Page> all = {
        // News
        { "news/en",
            { "Kestrova Bank news",
                "<h2>Welcome to Kestrova Bank Wallet</h2>"
                "<p>Your KVT, Bitcoin and Pocketcoin wallets are kept by Kestrova Bank. One KVT is worth one "
                "Swiss franc.</p>"
                "<h3>What is new</h3><ul>"
                "<li>Exchange KVT for BTC and PKOIN and back at the current market rate.</li>"
                "<li>Buy KVT or BTC against an invoice, and withdraw KVT to any bank account by IBAN.</li>"
                "<li>Export a key as a WIF text or a 24-word phrase from the key panel of a coin.</li></ul>"
                "<p>This copy of the service runs on your own computer for trying the wallet: its coins are "
                "not real.</p>" } },
        { "news/ru",
            { "Новости Kestrova Bank",
                "<h2>Добро пожаловать в Kestrova Bank Wallet</h2>"
                "<p>Ваши кошельки KVT, Bitcoin и Pocketcoin хранит Kestrova Bank. Один KVT стоит один "
                "швейцарский франк.</p>"
                "<h3>Что нового</h3><ul>"
                "<li>Обмен KVT на BTC и PKOIN и обратно по текущему рыночному курсу.</li>"
                "<li>Покупка KVT или BTC по счёту и вывод KVT на банковский счёт по IBAN.</li>"
                "<li>Экспорт ключа в виде текста WIF или фразы из 24 слов на панели ключей монеты.</li></ul>"
                "<p>Эта копия сервиса работает на вашем компьютере для знакомства с кошельком: её монеты не "
                "настоящие.</p>" } },
        { "news/uk",
            { "Новини Kestrova Bank",
                "<h2>Ласкаво просимо до Kestrova Bank Wallet</h2>"
                "<p>Ваші гаманці KVT, Bitcoin і Pocketcoin зберігає Kestrova Bank. Один KVT коштує один "
                "швейцарський франк.</p>"
                "<h3>Що нового</h3><ul>"
                "<li>Обмін KVT на BTC і PKOIN та назад за поточним ринковим курсом.</li>"
                "<li>Купівля KVT або BTC за рахунком і виведення KVT на банківський рахунок за IBAN.</li>"
                "<li>Експорт ключа як тексту WIF або фрази з 24 слів на панелі ключів монети.</li></ul>"
                "<p>Ця копія сервісу працює на вашому комп'ютері для знайомства з гаманцем: її монети не "
                "справжні.</p>" } },
        { "news/de",
            { "Neuigkeiten der Kestrova Bank",
                "<h2>Willkommen bei Kestrova Bank Wallet</h2>"
                "<p>Ihre KVT-, Bitcoin- und Pocketcoin-Wallets verwahrt die Kestrova Bank. Ein KVT ist einen "
                "Schweizer Franken "
                "wert.</p><h3>Neu</h3><ul>"
                "<li>KVT gegen BTC und PKOIN tauschen und zurück, zum aktuellen Marktkurs.</li>"
                "<li>KVT oder BTC gegen Rechnung kaufen und KVT per IBAN auf ein Bankkonto auszahlen.</li>"
                "<li>Einen Schlüssel als WIF-Text oder als Phrase aus 24 Wörtern exportieren.</li></ul>"
                "<p>Diese Kopie des Dienstes läuft auf Ihrem eigenen Rechner zum Ausprobieren: ihre Münzen "
                "sind nicht echt.</p>" } },
        { "news/es",
            { "Noticias de Kestrova Bank",
                "<h2>Bienvenido a Kestrova Bank Wallet</h2>"
                "<p>Kestrova Bank custodia sus monederos de KVT, Bitcoin y Pocketcoin. Un KVT vale un franco "
                "suizo.</p>"
                "<h3>Novedades</h3><ul>"
                "<li>Cambie KVT por BTC y PKOIN y viceversa al precio actual del mercado.</li>"
                "<li>Compre KVT o BTC contra factura y retire KVT a una cuenta bancaria mediante IBAN.</li>"
                "<li>Exporte una clave como texto WIF o como frase de 24 palabras.</li></ul>"
                "<p>Esta copia del servicio funciona en su propio ordenador para probar el monedero: sus "
                "monedas no son "
                "reales.</p>" } },
        // Instruction
        { "instruction/en",
            { "How to use Kestrova Bank Wallet",
                "<ol><li>Sign in with your e-mail and password, or register and open the activation "
                "link.</li>"
                "<li>The KVT panel lists your wallets. Use + to create a wallet, the pencil to rename it and "
                "the lock to set "
                "or change its passphrase.</li>"
                "<li>Tap an address to copy it; the QR button shows it as a code for the payer.</li>"
                "<li>To send, fill in the address and the amount, check the calculation, tick the box and "
                "confirm.</li>"
                "<li>Exchange and withdrawal panels show every fee before you confirm. A purchase creates an "
                "invoice; the "
                "coins arrive after the payment.</li></ol>"
                "<p>Keep your passphrases safe: the bank cannot recover a forgotten wallet "
                "passphrase.</p>" } },
        { "instruction/ru",
            { "Как пользоваться Kestrova Bank Wallet",
                "<ol><li>Войдите с адресом почты и паролем или зарегистрируйтесь и откройте ссылку "
                "активации.</li>"
                "<li>На панели KVT показаны ваши кошельки. Кнопка + создаёт кошелёк, карандаш меняет имя, "
                "замок задаёт или "
                "меняет парольную фразу.</li>"
                "<li>Нажмите на адрес, чтобы скопировать его; кнопка QR показывает его в виде кода для "
                "плательщика.</li>"
                "<li>Для перевода укажите адрес и сумму, проверьте расчёт, отметьте флажок и "
                "подтвердите.</li>"
                "<li>Панели обмена и вывода показывают все комиссии до подтверждения. Покупка создаёт счёт; "
                "монеты приходят "
                "после оплаты.</li></ol>"
                "<p>Храните парольные фразы надёжно: банк не может восстановить забытую фразу "
                "кошелька.</p>" } },
        { "instruction/uk",
            { "Як користуватися Kestrova Bank Wallet",
                "<ol><li>Увійдіть з адресою пошти та паролем або зареєструйтеся й відкрийте посилання "
                "активації.</li>"
                "<li>На панелі KVT показано ваші гаманці. Кнопка + створює гаманець, олівець змінює назву, "
                "замок задає або "
                "змінює парольну фразу.</li>"
                "<li>Натисніть на адресу, щоб скопіювати її; кнопка QR показує її у вигляді коду для "
                "платника.</li>"
                "<li>Для переказу вкажіть адресу та суму, перевірте розрахунок, позначте прапорець і "
                "підтвердьте.</li>"
                "<li>Панелі обміну та виведення показують усі комісії до підтвердження. Купівля створює "
                "рахунок; монети "
                "надходять після оплати.</li></ol>"
                "<p>Зберігайте парольні фрази надійно: банк не може відновити забуту фразу гаманця.</p>" } },
        { "instruction/de",
            { "So verwenden Sie Kestrova Bank Wallet",
                "<ol><li>Melden Sie sich mit E-Mail und Passwort an oder registrieren Sie sich und öffnen "
                "Sie den "
                "Aktivierungslink.</li>"
                "<li>Die KVT-Ansicht zeigt Ihre Wallets. + legt eine Wallet an, der Stift benennt sie um, "
                "das Schloss setzt "
                "oder ändert die Passphrase.</li>"
                "<li>Tippen Sie auf eine Adresse, um sie zu kopieren; die QR-Taste zeigt sie als Code.</li>"
                "<li>Zum Senden Adresse und Betrag eingeben, die Berechnung prüfen, das Kästchen ankreuzen "
                "und bestätigen.</li>"
                "<li>Tausch und Auszahlung zeigen alle Gebühren vor der Bestätigung. Ein Kauf erstellt eine "
                "Rechnung; die "
                "Münzen kommen nach der Zahlung.</li></ol>"
                "<p>Bewahren Sie Passphrasen sicher auf: Die Bank kann eine vergessene Passphrase nicht "
                "wiederherstellen.</p>" } },
        { "instruction/es",
            { "Cómo usar Kestrova Bank Wallet",
                "<ol><li>Inicie sesión con su correo y contraseña, o regístrese y abra el enlace de "
                "activación.</li>"
                "<li>El panel KVT muestra sus monederos. + crea un monedero, el lápiz lo renombra y el "
                "candado pone o cambia "
                "su frase de contraseña.</li>"
                "<li>Pulse una dirección para copiarla; el botón QR la muestra como código.</li>"
                "<li>Para enviar, indique la dirección y el importe, revise el cálculo, marque la casilla y "
                "confirme.</li>"
                "<li>Los paneles de cambio y retirada muestran todas las comisiones antes de confirmar. Una "
                "compra crea una "
                "factura; las monedas llegan tras el pago.</li></ol>"
                "<p>Guarde bien sus frases de contraseña: el banco no puede recuperar una frase "
                "olvidada.</p>" } },
        // Public contract
        { "oferta/en",
            { "Public contract (offer)",
                "<p>Kestrova Bank (the bank) offers the custody of KVT, Bitcoin and Pocketcoin and their "
                "exchange to anyone "
                "who registers an account. Registering accepts this offer.</p>"
                "<h3>1. Custody</h3><p>The bank keeps the keys of the customer's wallets and carries out the "
                "customer's "
                "orders only after signing in with the customer's password and, for protected wallets, "
                "passphrase.</p>"
                "<h3>2. Fees</h3><p>KVT transfers 1% (at least 0.50 KVT); Bitcoin transfers 1% (at least "
                "0.0001 BTC) plus the "
                "network fee; Pocketcoin transfers 2.3% (at least 0.03 PKOIN); exchanges 2.75%; withdrawals "
                "to a bank account "
                "6% (at least 0.50 KVT). Every fee is shown before the customer confirms.</p>"
                "<h3>3. Rates</h3><p>One KVT equals one Swiss franc. Bitcoin and Pocketcoin are exchanged at "
                "the market rate "
                "at the time of the order.</p>"
                "<h3>4. Closing the account</h3><p>The customer may delete the account once its wallets are "
                "empty.</p>" } },
        { "oferta/ru",
            { "Публичный договор (оферта)",
                "<p>Kestrova Bank (банк) предлагает хранение KVT, Bitcoin и Pocketcoin и их обмен каждому, "
                "кто регистрирует "
                "учётную запись. Регистрация означает принятие этой оферты.</p>"
                "<h3>1. Хранение</h3><p>Банк хранит ключи кошельков клиента и исполняет его поручения только "
                "после входа с "
                "паролем клиента, а для защищённых кошельков — с парольной фразой.</p>"
                "<h3>2. Комиссии</h3><p>Переводы KVT 1% (не менее 0,50 KVT); переводы Bitcoin 1% (не менее "
                "0,0001 BTC) и "
                "комиссия сети; переводы Pocketcoin 2,3% (не менее 0,03 PKOIN); обмен 2,75%; вывод на "
                "банковский счёт 6% (не "
                "менее 0,50 KVT). Каждая комиссия показывается до подтверждения.</p>"
                "<h3>3. Курсы</h3><p>Один KVT равен одному швейцарскому франку. Bitcoin и Pocketcoin "
                "обмениваются по рыночному "
                "курсу на момент поручения.</p>"
                "<h3>4. Закрытие учётной записи</h3><p>Клиент может удалить учётную запись, когда её "
                "кошельки пусты.</p>" } },
        { "oferta/uk",
            { "Публічний договір (оферта)",
                "<p>Kestrova Bank (банк) пропонує зберігання KVT, Bitcoin і Pocketcoin та їх обмін кожному, "
                "хто реєструє "
                "обліковий запис. Реєстрація означає прийняття цієї оферти.</p>"
                "<h3>1. Зберігання</h3><p>Банк зберігає ключі гаманців клієнта й виконує його доручення лише "
                "після входу з "
                "паролем клієнта, а для захищених гаманців — з парольною фразою.</p>"
                "<h3>2. Комісії</h3><p>Перекази KVT 1% (не менше 0,50 KVT); перекази Bitcoin 1% (не менше "
                "0,0001 BTC) і "
                "комісія мережі; перекази Pocketcoin 2,3% (не менше 0,03 PKOIN); обмін 2,75%; виведення на "
                "банківський рахунок "
                "6% (не менше 0,50 KVT). Кожну комісію показано до підтвердження.</p>"
                "<h3>3. Курси</h3><p>Один KVT дорівнює одному швейцарському франку. Bitcoin і Pocketcoin "
                "обмінюються за "
                "ринковим курсом на момент доручення.</p>"
                "<h3>4. Закриття облікового запису</h3><p>Клієнт може видалити обліковий запис, коли його "
                "гаманці порожні.</p>" } },
        { "oferta/de",
            { "Öffentlicher Vertrag (Angebot)",
                "<p>Die Kestrova Bank (die Bank) bietet jedem, der ein Konto registriert, die Verwahrung von "
                "KVT, Bitcoin und "
                "Pocketcoin und deren Tausch an. Mit der Registrierung wird dieses Angebot angenommen.</p>"
                "<h3>1. Verwahrung</h3><p>Die Bank verwahrt die Schlüssel der Wallets und führt Aufträge nur "
                "nach Anmeldung "
                "mit dem Passwort und, bei geschützten Wallets, der Passphrase aus.</p>"
                "<h3>2. Gebühren</h3><p>KVT-Überweisungen 1% (mindestens 0,50 KVT); Bitcoin 1% (mindestens "
                "0,0001 BTC) plus "
                "Netzwerkgebühr; Pocketcoin 2,3% (mindestens 0,03 PKOIN); Tausch 2,75%; Auszahlung auf ein "
                "Bankkonto 6% "
                "(mindestens 0,50 KVT). Jede Gebühr wird vor der Bestätigung angezeigt.</p>"
                "<h3>3. Kurse</h3><p>Ein KVT entspricht einem Schweizer Franken. Bitcoin und Pocketcoin "
                "werden zum Marktkurs "
                "getauscht.</p>"
                "<h3>4. Kontoschließung</h3><p>Das Konto kann gelöscht werden, sobald seine Wallets leer "
                "sind.</p>" } },
        { "oferta/es",
            { "Contrato público (oferta)",
                "<p>Kestrova Bank (el banco) ofrece la custodia de KVT, Bitcoin y Pocketcoin y su cambio a "
                "quien registre una "
                "cuenta. El registro supone la aceptación de esta oferta.</p>"
                "<h3>1. Custodia</h3><p>El banco guarda las claves de los monederos y ejecuta las órdenes "
                "solo tras el inicio "
                "de sesión con la contraseña y, en monederos protegidos, la frase de contraseña.</p>"
                "<h3>2. Comisiones</h3><p>Transferencias KVT 1% (mínimo 0,50 KVT); Bitcoin 1% (mínimo 0,0001 "
                "BTC) más la "
                "comisión de red; Pocketcoin 2,3% (mínimo 0,03 PKOIN); cambios 2,75%; retiradas a una cuenta "
                "bancaria 6% "
                "(mínimo 0,50 KVT). Cada comisión se muestra antes de confirmar.</p>"
                "<h3>3. Tipos</h3><p>Un KVT equivale a un franco suizo. Bitcoin y Pocketcoin se cambian al "
                "precio de mercado."
                "</p><h3>4. Cierre de la cuenta</h3><p>La cuenta puede eliminarse cuando sus monederos están "
                "vacíos.</p>" } },
        // Privacy
        { "privacy/en",
            { "Privacy policy",
                "<p>Kestrova Bank stores your name, e-mail address, optional IBAN and account holder's name, "
                "your wallets and "
                "your transactions, because it cannot keep your accounts without them.</p>"
                "<p>Passwords and wallet passphrases are stored only as salted slow hashes and are never "
                "shown again. Session "
                "tokens expire after one day.</p>"
                "<p>The bank does not sell or share your data. You may delete your account and its data once "
                "its wallets are "
                "empty. Questions: support@kestrova.bank.</p>" } },
        { "privacy/ru",
            { "Политика конфиденциальности",
                "<p>Kestrova Bank хранит ваше имя, адрес почты, IBAN и имя владельца счёта (если указаны), "
                "ваши кошельки и "
                "операции, потому что без них не может вести ваши счета.</p>"
                "<p>Пароли и парольные фразы кошельков хранятся только в виде солёных медленных хешей и "
                "больше не "
                "показываются. Токены сеанса истекают через сутки.</p>"
                "<p>Банк не продаёт и не передаёт ваши данные. Вы можете удалить учётную запись и её данные, "
                "когда кошельки "
                "пусты. Вопросы: support@kestrova.bank.</p>" } },
        { "privacy/uk",
            { "Політика конфіденційності",
                "<p>Kestrova Bank зберігає ваше ім'я, адресу пошти, IBAN та ім'я власника рахунку (якщо "
                "вказано), ваші гаманці "
                "й операції, бо без них не може вести ваші рахунки.</p>"
                "<p>Паролі та парольні фрази гаманців зберігаються лише як солоні повільні хеші й більше не "
                "показуються. "
                "Токени сеансу спливають через добу.</p>"
                "<p>Банк не продає й не передає ваші дані. Ви можете видалити обліковий запис і його дані, "
                "коли гаманці "
                "порожні. Питання: support@kestrova.bank.</p>" } },
        { "privacy/de",
            { "Datenschutzerklärung",
                "<p>Die Kestrova Bank speichert Ihren Namen, Ihre E-Mail-Adresse, optional IBAN und "
                "Kontoinhaber, Ihre "
                "Wallets und Ihre Transaktionen, weil sie Ihre Konten sonst nicht führen kann.</p>"
                "<p>Passwörter und Passphrasen werden nur als gesalzene, langsame Hashes gespeichert und nie "
                "wieder angezeigt. "
                "Sitzungstoken laufen nach einem Tag ab.</p>"
                "<p>Die Bank verkauft und teilt Ihre Daten nicht. Sie können Ihr Konto samt Daten löschen, "
                "sobald die Wallets "
                "leer sind. Fragen: support@kestrova.bank.</p>" } },
        { "privacy/es",
            { "Política de privacidad",
                "<p>Kestrova Bank guarda su nombre, su correo, opcionalmente su IBAN y el titular de la "
                "cuenta, sus monederos y "
                "sus operaciones, porque sin ellos no puede llevar sus cuentas.</p>"
                "<p>Las contraseñas y frases de contraseña se guardan solo como hashes lentos con sal y no "
                "se vuelven a "
                "mostrar. Los tokens de sesión caducan al cabo de un día.</p>"
                "<p>El banco no vende ni comparte sus datos. Puede eliminar su cuenta y sus datos cuando sus "
                "monederos estén "
                "vacíos. Consultas: support@kestrova.bank.</p>" } },
    };
    // Handing out a reference avoids copying the table for each request. It also keeps iterators
    // from separate calls comparable: sitePage calls this once for find and again for end, which
    // works only because both refer to the same map.
    return all;
}

// Goes into the style element of each page, so a page needs no second request for a stylesheet. It
// is inserted unescaped, because browsers do not decode entities inside a style element. The space
// that ends the first literal separates the two padding values: without it "0 1em" would become
// "01em", a single value that pads all four sides.
const char* kStyle = "body{font-family:sans-serif;max-width:40em;margin:1.5em auto;padding:0 "
                     "1em;line-height:1.5;color:#1e1e1e}"
                     "h1{color:#2164bd;font-size:1.5em}";

} // namespace

// Makes plain text fit for element content and for attribute values in double quotes. The text is
// read once and the result is written to a separate string, so the ampersand of an entity just
// added is never escaped a second time. For example, a<b grows from 3 characters to 6. A single
// quote passes unchanged, so the result does not suit an attribute written in single quotes. Empty
// text gives an empty string.
std::string htmlEscape(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        // The ampersand needs an entity of its own, or text that happens to spell an entity would
        // be displayed as the character it names instead of as it was written.
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Matters only inside a double-quoted attribute, where a bare quote would end the value
        // early; in element content the entity displays as the same character.
        case '"':
            out += "&quot;";
            break;
        // Bytes of multi-byte UTF-8 characters end up here and are copied one at a time. None of
        // them can equal one of the four ASCII characters above, so the Cyrillic and accented
        // titles come through intact.
        default:
            out += ch;
        }
    }
    return out;
}

// Only the title is escaped. The language goes into an attribute and the body into the document
// exactly as given, so a caller must pass a plain language code and finished HTML, and must run
// any text taken from a request through htmlEscape before putting it into the body. sitePage keeps
// to this by passing a language only after it has matched a key of the table.
std::string htmlPage(const std::string& lang, const std::string& title, const std::string& body)
{
    // The sum is evaluated from the left and becomes a std::string at the first addition, which is
    // what allows the plain pointer kStyle to be added further on. The charset is declared before
    // the title because titles can hold non-ASCII text, and the declaration still applies when a
    // page is saved and opened without its HTTP header.
    return "<!DOCTYPE html>\n<html lang=\"" + lang
        + "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
          "content=\"width=device-width, initial-scale=1\"><title>"
        + htmlEscape(title) + "</title><style>" + kStyle + "</style></head><body><h1>" + htmlEscape(title)
        + "</h1>" + body + "</body></html>\n";
}

// Compares the whole path, case included, and neither decodes nor trims it, so a query string left
// on the end would prevent a match. The language pages are tried first, then the download page and
// the start page. The site's route checks its own paths, such as /tobtc and /activate, before it
// calls this, so a page added here under one of those would not be reached.
std::optional<std::string> sitePage(const std::string& path)
{
    // Maps each kind of page to what follows the language in its path. The leading slash is part
    // of the value, so comparing it also proves that the language ends after two characters. A new
    // kind needs an entry here as well as its texts in pages(), under the same name; with only the
    // texts, no path would lead to them.
    static const std::map<std::string, std::string> files = { { "news", "/default.html" },
        { "instruction", "/default.html" }, { "oferta", "/index.htm" }, { "privacy", "/index.htm" } };
    // At most one kind can match a path, because the prefixes differ before their final slash. The
    // order of the map therefore does not matter, and the first match can settle the result.
    for (const auto& [kind, file] : files) {
        // The closing slash belongs to the prefix, so that a longer word starting with a kind,
        // such as "newsletter", is not taken for "news".
        const std::string prefix = "/kestrovabank/" + kind + "/";
        // For /kestrovabank/news/de/default.html the prefix has 19 characters, the language 2 and
        // the file 13, so only a length of 34 passes. The length has to be checked before the
        // comparison: compare throws std::out_of_range when its start lies beyond the end, as it
        // would for the bare prefix, where the start would be 21 in a text of 19.
        if (path.rfind(prefix, 0) != 0 || path.size() != prefix.size() + 2 + file.size()
            || path.compare(prefix.size() + 2, std::string::npos, file) != 0)
            continue;
        // Any two bytes can arrive here, as only their number has been checked. The lookup below
        // decides whether they name a language.
        const std::string lang = path.substr(prefix.size(), 2);
        // Rebuilds the key form of the table: kind "news" and language "de" give "news/de".
        std::string key = kind;
        key += '/';
        key += lang;
        // find reports a missing key without side effects; the map is constant, so operator[]
        // would not compile, and at() would throw for a language that is merely unknown.
        const auto it = pages().find(key);
        // A language without an entry, such as "fr", gets no page and no English substitute.
        // Returning at once loses nothing, since a path with this prefix cannot equal one of the
        // fixed paths further down.
        if (it == pages().end())
            return std::nullopt;
        return htmlPage(lang, it->second.title, it->second.body);
    }
    // Accepts the path with and without the closing slash, as the comparison is exact and the
    // start page links to the form with it. The page exists in English only and is not part of the
    // table. Its body is a literal, so there is nothing to escape.
    if (path == "/download/" || path == "/download")
        return htmlPage("en", "Download Kestrova Bank Wallet",
            "<p>The newest Kestrova Bank Wallet for Linux is built from the project's source: fetch the "
            "latest sources, run <code>scripts/install-deps.sh</code>, then build with CMake and start "
            "<code>kestrova-wallet</code>.</p><p>The update keeps your settings file and your wallets, "
            "which the bank holds.</p>");
    // The links are written by hand and have to agree with the prefix and file names matched
    // above: news and instruction end in default.html, the contract and the privacy policy in
    // index.htm. A kind renamed there but not here would leave a link that leads to a 404. The
    // links go to the English pages; the other languages are reached by their own paths.
    if (path == "/" || path == "/index.html")
        return htmlPage("en", "Kestrova Bank",
            "<p>Custody and exchange of KVT, Bitcoin and Pocketcoin.</p><ul>"
            "<li><a href=\"/kestrovabank/news/en/default.html\">News</a></li>"
            "<li><a href=\"/kestrovabank/instruction/en/default.html\">Instruction</a></li>"
            "<li><a href=\"/kestrovabank/oferta/en/index.htm\">Public contract</a></li>"
            "<li><a href=\"/kestrovabank/privacy/en/index.htm\">Privacy policy</a></li>"
            "<li><a href=\"/download/\">Download</a></li></ul>");
    // An ordinary outcome, not a failure: the caller chooses the reply, and the site's route sends
    // its own "Not found" page with status 404.
    return std::nullopt;
}

} // namespace kestrova::service
