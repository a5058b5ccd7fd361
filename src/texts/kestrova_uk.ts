<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en_US">
<context>
    <name>Kestrova</name>
    <message>
        <source>Registration</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забули пароль входу?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <translation>Введіть ваш e-mail</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введіть ваше ім'я</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введіть вашу електронну пошту</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Пароль ще раз</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Показати або приховати пароль</translation>
    </message>
    <message>
        <source>Enter the correct password ...</source>
        <translation>Введіть правильний пароль ...</translation>
    </message>
    <message>
        <source>The username or password entered is incorrect.</source>
        <translation>Введено неправильне ім`я користувача або пароль.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>Enter the correct E-mail.</source>
        <translation>Введіть правильний E-mail.</translation>
    </message>
    <message>
        <source>Do you really want to get a new password?</source>
        <translation>Ви дійсно хочете отримати новий пароль?</translation>
    </message>
    <message>
        <source>Signed out after %1 minutes without activity.</source>
        <translation>Сеанс завершено після %1 хвилин без активності.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Будь ласка, зачекайте</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Закрити повідомлення</translation>
    </message>
    <message>
        <source>Fund in | Withdrawal</source>
        <translation>Поповнення | Виведення</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Інструкція</translation>
    </message>
    <message>
        <source>Public contract (offer)</source>
        <translation>Публічний договір (оферта)</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Write an e-mail to the support service</source>
        <translation>Написати листа до служби підтримки</translation>
    </message>
    <message>
        <source>Call to the support service</source>
        <translation>Зателефонувати до служби підтримки</translation>
    </message>
    <message>
        <source>Video instruction</source>
        <translation>Відеоінструкція</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Темна тема</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Світла тема</translation>
    </message>
    <message>
        <source>Top control panel</source>
        <translation>Панель управління зверху</translation>
    </message>
    <message>
        <source>Bottom control panel</source>
        <translation>Панель управління знизу</translation>
    </message>
    <message>
        <source>The menu on the left</source>
        <translation>Меню програми зліва</translation>
    </message>
    <message>
        <source>The menu on the right</source>
        <translation>Меню програми зправа</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Control panel position</source>
        <translation>Положення панелі управління</translation>
    </message>
    <message>
        <source>Menu side</source>
        <translation>Сторона меню</translation>
    </message>
    <message>
        <source>Update is available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>Закрити меню</translation>
    </message>
    <message>
        <source>Do you really want to exit the application?</source>
        <translation>Ви дійсно хочете вийти з програми?</translation>
    </message>
    <message>
        <source>The call will be charged according to the rates for your operator’s outgoing calls.</source>
        <translation>Дзвінок буде оплачено за тарифами вашого оператора для вихідних дзвінків.</translation>
    </message>
    <message>
        <source>Enter username</source>
        <translation>Введіть ім'я користувача</translation>
    </message>
    <message>
        <source>IBAN account holder name (optional)</source>
        <translation>Ім'я власника рахунку IBAN (необов'язково)</translation>
    </message>
    <message>
        <source>IBAN bank account number (optional)</source>
        <translation>Номер банківського рахунку IBAN (необов'язково)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новий пароль</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Новий пароль ще раз</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім'я користувача</translation>
    </message>
    <message>
        <source>IBAN Owner Name</source>
        <translation>Ім'я власника IBAN</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Видалити акаунт</translation>
    </message>
    <message>
        <source>Do you really want to delete an account?</source>
        <translation>Ви дійсно хочете видалити акаунт?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Показати QR-код</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключі</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Обміняти</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Тип адреси</translation>
    </message>
    <message>
        <source>KESTROVA wallets</source>
        <translation>Гаманці KESTROVA</translation>
    </message>
    <message>
        <source>Wallet addresses</source>
        <translation>Адреси гаманця</translation>
    </message>
    <message>
        <source>Wallet list</source>
        <translation>Список гаманців</translation>
    </message>
    <message>
        <source>Wallet transactions</source>
        <translation>Транзакції гаманця</translation>
    </message>
    <message>
        <source>Available : </source>
        <translation>Доступно : </translation>
    </message>
    <message>
        <source>Find with label</source>
        <translation>Знайти за міткою</translation>
    </message>
    <message>
        <source>There are no transactions in this period.</source>
        <translation>За цей період транзакцій немає.</translation>
    </message>
    <message>
        <source>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</source>
        <translation>У вас немає жодного гаманця. Натисніть кнопку "Створити гаманець (+)", щоб створити гаманець.</translation>
    </message>
    <message>
        <source>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</source>
        <translation>У вашому гаманці немає жодної адреси. Натисніть кнопку "Створити адресу", щоб створити адресу.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the wallet</source>
        <translation>Ви впевнені, що хочете видалити гаманець</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the address</source>
        <translation>Ви впевнені, що хочете видалити адресу</translation>
    </message>
    <message>
        <source>Payment ID: </source>
        <translation>ID платежу: </translation>
    </message>
    <message>
        <source>Bank fee </source>
        <translation>Банківський збір </translation>
    </message>
    <message>
        <source>Create new address</source>
        <translation>Створити нову адресу</translation>
    </message>
    <message>
        <source>Enter address label (optional)</source>
        <translation>Введіть мітку адреси (необов'язково)</translation>
    </message>
    <message>
        <source>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</source>
        <translation>label, необов'язково, за замовчуванням="". Ім'я мітки, до якої буде прив'язано адресу. Можна також вказати порожній рядок “”, щоб використати мітку за замовчуванням. Мітка не мусить існувати: її буде створено, якщо мітки з такою назвою немає.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Створити новий гаманець</translation>
    </message>
    <message>
        <source>Wallet name (required)</source>
        <translation>Назва гаманця (обов'язково)</translation>
    </message>
    <message>
        <source>Wallet passphrase (optional)</source>
        <translation>Парольна фраза гаманця (необов'язково)</translation>
    </message>
    <message>
        <source>Enter wallet name here...</source>
        <translation>Введіть назву гаманця...</translation>
    </message>
    <message>
        <source>Enter wallet passphrase</source>
        <translation>Введіть парольну фразу гаманця</translation>
    </message>
    <message>
        <source>Change wallet passphrase</source>
        <translation>Змінити парольну фразу гаманця</translation>
    </message>
    <message>
        <source>Enter the current passphrase in this field.</source>
        <translation>Введіть поточну парольну фразу в це поле.</translation>
    </message>
    <message>
        <source>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте гаманець новою парольною фразою. Якщо ви забудете парольну фразу, ви втратите доступ до гаманця.</translation>
    </message>
    <message>
        <source>Enter old passphrase here</source>
        <translation>Введіть стару парольну фразу</translation>
    </message>
    <message>
        <source>Enter new passphrase in this field</source>
        <translation>Введіть нову парольну фразу в це поле</translation>
    </message>
    <message>
        <source>Edit wallet name</source>
        <translation>Змінити назву гаманця</translation>
    </message>
    <message>
        <source>Enter the new name of wallet in this field (required)</source>
        <translation>Введіть нову назву гаманця в це поле (обов'язково)</translation>
    </message>
    <message>
        <source>Enter new wallet name here</source>
        <translation>Введіть нову назву гаманця</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Зашифрувати гаманець</translation>
    </message>
    <message>
        <source>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте гаманець цією парольною фразою. Якщо ви забудете парольну фразу, ви втратите доступ до гаманця.</translation>
    </message>
    <message>
        <source>Enter passphrase here</source>
        <translation>Введіть парольну фразу</translation>
    </message>
    <message>
        <source>Transactions date range</source>
        <translation>Діапазон дат транзакцій</translation>
    </message>
    <message>
        <source>From</source>
        <translation>З</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Send KVT</source>
        <translation>Надіслати KVT</translation>
    </message>
    <message>
        <source>The kestrova address to send to. (required)</source>
        <translation>Адреса kestrova для надсилання. (обов'язково)</translation>
    </message>
    <message>
        <source>Available :</source>
        <translation>Доступно :</translation>
    </message>
    <message>
        <source>Amount [KVT]</source>
        <translation>Сума [KVT]</translation>
    </message>
    <message>
        <source>Fee [KVT]</source>
        <translation>Комісія [KVT]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сума. Сума в KVT для надсилання. Комісія розраховується на основі поточного стану мережі kestrova.</translation>
    </message>
    <message>
        <source>Enter wallet passphrase.</source>
        <translation>Введіть парольну фразу гаманця.</translation>
    </message>
    <message>
        <source>Enter comment to this transaction.</source>
        <translation>Введіть коментар до цієї транзакції.</translation>
    </message>
    <message>
        <source>Comission paid by sender.</source>
        <translation>Комісію сплачує відправник.</translation>
    </message>
    <message>
        <source>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</source>
        <translation>Позначено — комісію сплачує відправник. Не позначено — комісію сплачує отримувач</translation>
    </message>
    <message>
        <source>Details of the planned transaction</source>
        <translation>Деталі запланованої транзакції</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution.</source>
        <translation>Я перевірив розрахунок транзакції та погоджуюся з її виконанням.</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution</source>
        <translation>Я перевірив розрахунок транзакції та погоджуюся з її виконанням</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with it.</source>
        <translation>Я перевірив розрахунок транзакції та погоджуюся з ним.</translation>
    </message>
    <message>
        <source>Kestrova address</source>
        <translation>Адреса Kestrova</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Комісія</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольна фраза</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Exchange KVT to BTC</source>
        <translation>Обмін KVT на BTC</translation>
    </message>
    <message>
        <source>The bitcoin address to exchange. (required)</source>
        <translation>Біткоїн-адреса для обміну. (обов'язково)</translation>
    </message>
    <message>
        <source>KVT available :</source>
        <translation>Доступно KVT :</translation>
    </message>
    <message>
        <source>BTC available for purchase :</source>
        <translation>BTC доступно для купівлі :</translation>
    </message>
    <message>
        <source>Fee [BTC]</source>
        <translation>Комісія [BTC]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сума. Сума в KVT для обміну. Комісія розраховується на основі поточного стану мережі kestrova.</translation>
    </message>
    <message>
        <source>Fee BTC</source>
        <translation>Комісія BTC</translation>
    </message>
    <message>
        <source>Fee KVT</source>
        <translation>Комісія KVT</translation>
    </message>
    <message>
        <source>Exchange KVT for PKOIN</source>
        <translation>Обмін KVT на PKOIN</translation>
    </message>
    <message>
        <source>Address. Pocketcoin address for exchange. (required)</source>
        <translation>Адреса. Адреса Pocketcoin для обміну. (обов'язково)</translation>
    </message>
    <message>
        <source>KVT available:</source>
        <translation>Доступно KVT:</translation>
    </message>
    <message>
        <source>PKOIN available for purchase:</source>
        <translation>PKOIN доступно для купівлі:</translation>
    </message>
    <message>
        <source>Fee [PKOIN]</source>
        <translation>Комісія [PKOIN]</translation>
    </message>
    <message>
        <source>Amount in KVT to exchange.</source>
        <translation>Сума в KVT для обміну.</translation>
    </message>
    <message>
        <source>Enter your wallet passphrase.</source>
        <translation>Введіть парольну фразу вашого гаманця.</translation>
    </message>
    <message>
        <source>Enter a comment for this transaction.</source>
        <translation>Введіть коментар для цієї транзакції.</translation>
    </message>
    <message>
        <source>QR code of address</source>
        <translation>QR-код адреси</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Сканувати QR-код</translation>
    </message>
    <message>
        <source>Scan Status</source>
        <translation>Стан сканування</translation>
    </message>
    <message>
        <source>This payment link needs %1, which this wallet does not support.</source>
        <translation>Це платіжне посилання вимагає %1, що цей гаманець не підтримує.</translation>
    </message>
    <message>
        <source>The amount of this payment link is not a number: %1</source>
        <translation>Сума в цьому платіжному посиланні не є числом: %1</translation>
    </message>
    <message>
        <source>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</source>
        <translation>У цьому коді банківського переказу менше семи рядків, тому в ньому немає IBAN для заповнення.</translation>
    </message>
    <message>
        <source>No code was found in this image.</source>
        <translation>На цьому зображенні код не знайдено.</translation>
    </message>
    <message>
        <source>This image cannot be read.</source>
        <translation>Не вдається прочитати це зображення.</translation>
    </message>
    <message>
        <source>No camera was found. Open an image file with the code instead.</source>
        <translation>Камеру не знайдено. Натомість відкрийте файл зображення з кодом.</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Відкрити файл зображення</translation>
    </message>
    <message>
        <source>This is not a payment or address link: %1</source>
        <translation>Це не платіжне посилання і не посилання на адресу: %1</translation>
    </message>
    <message>
        <source>The links handed over are too long.</source>
        <translation>Передані посилання задовгі.</translation>
    </message>
    <message>
        <source>What was handed over is not a list of links.</source>
        <translation>Передане не є списком посилань.</translation>
    </message>
    <message>
        <source>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</source>
        <translation>Kestrova Bank Wallet — настільний клієнт Kestrova Bank.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показати версію.</translation>
    </message>
    <message>
        <source>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</source>
        <translation>Платіжні посилання або посилання на адресу (kestrova:, bitcoin:, pocketcoin:) для заповнення; вже запущений клієнт прийме їх.</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the options.</source>
        <translation>Перелік параметрів: «%1 --help».</translation>
    </message>
    <message>
        <source>The links are too long to hand over.</source>
        <translation>Посилання задовгі для передачі.</translation>
    </message>
    <message>
        <source>The running client did not take the links.</source>
        <translation>Запущений клієнт не прийняв посилання.</translation>
    </message>
    <message>
        <source>BITCOIN wallets</source>
        <translation>Гаманці BITCOIN</translation>
    </message>
    <message>
        <source>Wallet UTXO</source>
        <translation>UTXO гаманця</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>BTC available : </source>
        <translation>Доступно BTC : </translation>
    </message>
    <message>
        <source>BTC pending : </source>
        <translation>BTC в очікуванні : </translation>
    </message>
    <message>
        <source>BTC total : </source>
        <translation>Усього BTC : </translation>
    </message>
    <message>
        <source>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</source>
        <translation>Тип адреси. Найкращий вибір — "bech32" або "p2sh-segwit". Найгірший вибір — "legacy", він призначений для старих біткоїн-гаманців.</translation>
    </message>
    <message>
        <source>Exchange BTC to KVT</source>
        <translation>Обмін BTC на KVT</translation>
    </message>
    <message>
        <source>Address. The Kestrova address to exchange. (required)</source>
        <translation>Адреса. Адреса Kestrova для обміну. (обов'язково)</translation>
    </message>
    <message>
        <source>BTC available :</source>
        <translation>Доступно BTC :</translation>
    </message>
    <message>
        <source>Send BTC</source>
        <translation>Надіслати BTC</translation>
    </message>
    <message>
        <source>The Bitcoin address to send to. (required)</source>
        <translation>Біткоїн-адреса отримувача. (обов'язково)</translation>
    </message>
    <message>
        <source>Amount [BTC]</source>
        <translation>Сума [BTC]</translation>
    </message>
    <message>
        <source>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Сума в BTC для надсилання. Комісія розраховується на основі поточного стану мережі bitcoin.</translation>
    </message>
    <message>
        <source>Subtract fee from amount</source>
        <translation>Відняти комісію із суми</translation>
    </message>
    <message>
        <source>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</source>
        <translation>Комісію буде вирахувано із суми, що надсилається. Отримувач отримає менше біткоїнів, ніж ви вкажете в полі суми.</translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation>Біткоїн-адреса</translation>
    </message>
    <message>
        <source>POCKETCOIN wallets</source>
        <translation>Гаманці POCKETCOIN</translation>
    </message>
    <message>
        <source>Wallet Information</source>
        <translation>Інформація про гаманець</translation>
    </message>
    <message>
        <source>UTXO Wallet</source>
        <translation>UTXO гаманця</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Лічильник</translation>
    </message>
    <message>
        <source>Available PKOINs: </source>
        <translation>Доступно PKOIN: </translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Створити нову адресу</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Створити новий гаманець</translation>
    </message>
    <message>
        <source>Wallet password (optional)</source>
        <translation>Пароль гаманця (необов'язково)</translation>
    </message>
    <message>
        <source>Enter your current passphrase in this field.</source>
        <translation>Введіть вашу поточну парольну фразу в це поле.</translation>
    </message>
    <message>
        <source>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте свій гаманець новою парольною фразою. Якщо ви забудете парольну фразу, ви втратите доступ до гаманця.</translation>
    </message>
    <message>
        <source>Enter old password here</source>
        <translation>Введіть старий пароль</translation>
    </message>
    <message>
        <source>Enter a new wallet name in this field (required)</source>
        <translation>Введіть у це поле нову назву гаманця (обов'язково)</translation>
    </message>
    <message>
        <source>Enter the name of the new wallet here</source>
        <translation>Введіть тут назву нового гаманця</translation>
    </message>
    <message>
        <source>Encrypt Wallet</source>
        <translation>Зашифрувати гаманець</translation>
    </message>
    <message>
        <source>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте свій гаманець цією парольною фразою. Якщо ви забудете парольну фразу, ви втратите доступ до гаманця.</translation>
    </message>
    <message>
        <source>Exchange PKOIN for KVT</source>
        <translation>Обмін PKOIN на KVT</translation>
    </message>
    <message>
        <source>Address. Kestrova exchange address. (required)</source>
        <translation>Адреса. Адреса Kestrova для обміну. (обов'язково)</translation>
    </message>
    <message>
        <source>PKOIN available:</source>
        <translation>Доступно PKOIN:</translation>
    </message>
    <message>
        <source>Amount [PKOIN]</source>
        <translation>Сума [PKOIN]</translation>
    </message>
    <message>
        <source>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</source>
        <translation>Сума. Сума в PKOIN для обміну. Комісія розраховується на основі поточного стану мережі pocketnet.</translation>
    </message>
    <message>
        <source>PKOIN fee</source>
        <translation>Комісія PKOIN</translation>
    </message>
    <message>
        <source>KVT fee</source>
        <translation>Комісія KVT</translation>
    </message>
    <message>
        <source>Send PKOIN</source>
        <translation>Надіслати PKOIN</translation>
    </message>
    <message>
        <source>Pocketcoin address to send. (required)</source>
        <translation>Адреса Pocketcoin для надсилання. (обов'язково)</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</source>
        <translation>Сума в PKOIN для надсилання. Комісія розраховується на основі поточного стану мережі pocketcoin.</translation>
    </message>
    <message>
        <source>Deduct commission from amount</source>
        <translation>Відняти комісію від суми</translation>
    </message>
    <message>
        <source>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</source>
        <translation>Комісію буде вирахувано з надісланої суми. Отримувач отримає менше pocketcoin, ніж ви вкажете в полі суми.</translation>
    </message>
    <message>
        <source>Pocketcoin address</source>
        <translation>Адреса Pocketcoin</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Сплатити</translation>
    </message>
    <message>
        <source> Dump WIF key, dump wallet</source>
        <translation> Експорт WIF-ключа, дамп гаманця</translation>
    </message>
    <message>
        <source>Dump WIF and make seed phrase</source>
        <translation>Отримати WIF і створити сід-фразу</translation>
    </message>
    <message>
        <source>Dump wallet to file wallet.dat</source>
        <translation>Зберегти гаманець у файл wallet.dat</translation>
    </message>
    <message>
        <source>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</source>
        <translation>Будьте дуже уважні. Неправильні дії в цьому вікні можуть призвести до втрати ваших монет. Не виконуйте жодних дій, якщо ви в них не впевнені.</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Сід-фраза</translation>
    </message>
    <message>
        <source>WIF key</source>
        <translation>WIF-ключ</translation>
    </message>
    <message>
        <source>Seed phrase -&gt; WIF key</source>
        <translation>Сід-фраза -&gt; WIF-ключ</translation>
    </message>
    <message>
        <source>Restore address from WIF key</source>
        <translation>Відновити адресу з WIF-ключа</translation>
    </message>
    <message>
        <source>Private key is not correct</source>
        <translation>Приватний ключ неправильний</translation>
    </message>
    <message>
        <source>Address successfully imported! Please wait for the wallet to be rescanned.</source>
        <translation>Адресу успішно імпортовано! Зачекайте, доки гаманець буде проскановано повторно.</translation>
    </message>
    <message>
        <source>Wait for the address to be imported.</source>
        <translation>Дочекайтеся імпорту адреси.</translation>
    </message>
    <message>
        <source>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</source>
        <translation>Тривають технічні роботи, повторне сканування блокчейну. Зачекайте трохи та спробуйте знову. Вибачте за незручності.</translation>
    </message>
    <message>
        <source>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</source>
        <translation>Ви впевнені в цій операції? Існує ризик втрати монет. Операція триватиме довго. Якщо ви не побачите свої монети протягом 24 годин, зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>Wallet dump was copied to clipboard and saved </source>
        <translation>Дамп гаманця скопійовано в буфер обміну та збережено </translation>
    </message>
    <message>
        <source>Fund in / Withdrawal</source>
        <translation>Поповнення / Виведення</translation>
    </message>
    <message>
        <source>Banking transaction history</source>
        <translation>Історія банківських операцій</translation>
    </message>
    <message>
        <source>Buy BITCOIN</source>
        <translation>Купити BITCOIN</translation>
    </message>
    <message>
        <source>The address to buy Bitcoin. (required)</source>
        <translation>Адреса для купівлі Bitcoin. (обов'язково)</translation>
    </message>
    <message>
        <source>Buy KESTROVA</source>
        <translation>Купити KESTROVA</translation>
    </message>
    <message>
        <source>The address to buy Kestrova. (required)</source>
        <translation>Адреса для купівлі Kestrova. (обов'язково)</translation>
    </message>
    <message>
        <source>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сума в KVT для купівлі. Комісія розраховується на основі поточного стану мережі kestrova.</translation>
    </message>
    <message>
        <source>Withdrawal KVT to IBAN</source>
        <translation>Виведення KVT на IBAN</translation>
    </message>
    <message>
        <source>Insert IBAN Your bank account in this field. (required)</source>
        <translation>Введіть у це поле IBAN вашого банківського рахунку. (обов'язково)</translation>
    </message>
    <message>
        <source>Amount [USD]</source>
        <translation>Сума [USD]</translation>
    </message>
    <message>
        <source>0 KVT</source>
        <translation>0 KVT</translation>
    </message>
    <message>
        <source>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сума в KVT або USD для виведення. Комісія розраховується на основі поточного стану мережі kestrova.</translation>
    </message>
    <message>
        <source>KVT</source>
        <translation>KVT</translation>
    </message>
    <message>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Account holder's name: first name and last name</source>
        <translation>Ім'я власника рахунку: ім'я та прізвище</translation>
    </message>
    <message>
        <source>Amount total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Amount total + 2.75%</source>
        <translation>Разом + 2,75%</translation>
    </message>
    <message>
        <source>Transferred to recipient</source>
        <translation>Переказано отримувачу</translation>
    </message>
    <message>
        <source>Bitcoin net fee</source>
        <translation>Комісія мережі Bitcoin</translation>
    </message>
    <message>
        <source>Pocketcoin net fee</source>
        <translation>Комісія мережі Pocketcoin</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.50 KVT)</source>
        <translation>Банківський збір 1% (мін. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 2.75% (min 0.50 KVT)</source>
        <translation>Банківський збір 2,75% (мін. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 6% (min 0.5 KVT)</source>
        <translation>Банківський збір 6% (мін. 0,5 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.0001 BTC)</source>
        <translation>Банківський збір 1% (мін. 0,0001 BTC)</translation>
    </message>
    <message>
        <source>Bank fee 2.3% (min. 0.03 PKOIN)</source>
        <translation>Банківський збір 2,3% (мін. 0,03 PKOIN)</translation>
    </message>
    <message>
        <source>Transferred from KESTROVA</source>
        <translation>Переказано з KESTROVA</translation>
    </message>
    <message>
        <source>Transferred to BITCOIN</source>
        <translation>Переказано на BITCOIN</translation>
    </message>
    <message>
        <source>Received on BITCOIN</source>
        <translation>Отримано на BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to Pocketcoin</source>
        <translation>Переказано на Pocketcoin</translation>
    </message>
    <message>
        <source>Received on Pocketcoin</source>
        <translation>Отримано на Pocketcoin</translation>
    </message>
    <message>
        <source>Transferred from BITCOIN</source>
        <translation>Переказано з BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to KESTROVA</source>
        <translation>Переказано на KESTROVA</translation>
    </message>
    <message>
        <source>Received on KESTROVA</source>
        <translation>Отримано на KESTROVA</translation>
    </message>
    <message>
        <source>Transferred from POCKETCOIN</source>
        <translation>Переказано з POCKETCOIN</translation>
    </message>
    <message>
        <source>Received by KESTROVA</source>
        <translation>Отримано KESTROVA</translation>
    </message>
    <message>
        <source>Enter passphrase, please</source>
        <translation>Введіть, будь ласка, парольну фразу</translation>
    </message>
    <message>
        <source>Insufficient funds or insufficient exchange amount.</source>
        <translation>Недостатньо коштів або недостатня сума обміну.</translation>
    </message>
    <message>
        <source>Enter required data into the fields...</source>
        <translation>Введіть необхідні дані в поля...</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Успішно!</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Введіть суму числом.</translation>
    </message>
    <message>
        <source>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</source>
        <translation>Ваші монети надійшли на рахунок обміну, але KVT зарахувати не вдалося. Служба підтримки бачить цей переказ.</translation>
    </message>
    <message>
        <source>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</source>
        <translation>Обмін не вдався, і ваші KVT не вдалося повернути автоматично. Служба підтримки бачить цей переказ.</translation>
    </message>
    <message>
        <source>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</source>
        <translation>Ваші KVT надійшли на рахунок обміну, але на банківський переказ відповіді не надійшло. Служба підтримки бачить цей переказ.</translation>
    </message>
    <message>
        <source>Total PKOIN: </source>
        <translation>Усього PKOIN: </translation>
    </message>
    <message>
        <source>PKOIN pending: </source>
        <translation>PKOIN в очікуванні: </translation>
    </message>
    <message>
        <source>You have a new transaction: </source>
        <translation>У вас нова транзакція: </translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Зберегти історію в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history was saved to %1</source>
        <translation>Історію збережено в %1</translation>
    </message>
    <message>
        <source>The history could not be saved to %1</source>
        <translation>Не вдалося зберегти історію в %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Bank fee</source>
        <translation>Банківський збір</translation>
    </message>
    <message>
        <source>Resulting amount</source>
        <translation>Підсумкова сума</translation>
    </message>
    <message>
        <source>Payment ID</source>
        <translation>ID платежу</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакції</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Sender card</source>
        <translation>Картка відправника</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Бот</translation>
    </message>
    <message>
        <source>Receiving card</source>
        <translation>Картка одержувача</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>A phrase has 24 words; this one has %1.</source>
        <translation>Фраза складається з 24 слів; у цій фразі слів: %1.</translation>
    </message>
    <message>
        <source>The word "%1" is not in the BIP39 English word list.</source>
        <translation>Слова "%1" немає в англійському списку слів BIP39.</translation>
    </message>
    <message>
        <source>The phrase checksum does not match: a word is wrong or out of place.</source>
        <translation>Контрольна сума фрази не збігається: одне зі слів неправильне або стоїть не на своєму місці.</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Видалити гаманець</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>Delete address</source>
        <translation>Видалити адресу</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>This wallet has no unspent outputs.</source>
        <translation>У цьому гаманці немає невитрачених виходів.</translation>
    </message>
    <message>
        <source>You already sent this amount to this address on %1. Send it again?</source>
        <translation>Ви вже надіслали цю суму на цю адресу %1. Надіслати ще раз?</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Вставити зображення</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Drop an image with a code here.</source>
        <translation>Перетягніть сюди зображення з кодом.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, і ще %1</translation>
    </message>
    <message>
        <source>The site cannot be reached</source>
        <translation>Сайт недоступний</translation>
    </message>
    <message>
        <source>Check the connection to the internet, then try again.</source>
        <translation>Перевірте підключення до інтернету й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Kestrova Bank cannot be reached. Check your connection and try again.</source>
        <translation>Не вдається зв’язатися з Kestrova Bank. Перевірте з’єднання та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</source>
        <translation>Ваш платіж надійшов, але відповідь банку про надсилання вам %1 %2 не надійшла. Перевірте історію гаманця %3.</translation>
    </message>
    <message>
        <source>You already exchanged this amount on %1. Exchange it again?</source>
        <translation>Ви вже обміняли цю суму %1. Обміняти ще раз?</translation>
    </message>
    <message>
        <source>You already withdrew this amount on %1. Withdraw it again?</source>
        <translation>Ви вже вивели цю суму %1. Вивести ще раз?</translation>
    </message>
    <message>
        <source>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Сума. Сума в BTC для обміну. Комісія розраховується на основі поточного стану мережі bitcoin.</translation>
    </message>
    <message>
        <source>Open this link in your web browser? It leaves the bank's site: %1</source>
        <translation>Відкрити це посилання у вашому браузері? Воно веде за межі сайту банку: %1</translation>
    </message>
    <message>
        <source>A scheduled payment is waiting: %1</source>
        <translation>Очікує запланований платіж: %1</translation>
    </message>
    <message>
        <source>Waiting for the network fee...</source>
        <translation>Очікування мережевої комісії...</translation>
    </message>
    <message>
        <source>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</source>
        <translation>Відповідь банку на ваш переказ %1 %2 (з комісіями) не надійшла, тож переказ міг як відбутися, так і ні; він мав принести %3 %4. Перевірте історію гаманця %5, перш ніж повторювати.</translation>
    </message>
    <message>
        <source>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</source>
        <translation>%1 %2 (з комісіями) списано з вашого гаманця на обмін, але відповідь обміну про виплату %3 %4 не надійшла. Перевірте історію гаманця %5, перш ніж повторювати.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</source>
        <translation>%1 KVT (з комісіями) списано з вашого гаманця на обмін, але відповідь банку про виведення %2 USD на ваш банківський рахунок не надійшла. Перевірте історію гаманця KVT і свій банківський рахунок, перш ніж повторювати.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</source>
        <translation>%1 KVT (з комісіями) списано з вашого гаманця на обмін, виплату %2 %3 відхилено, але відповідь про повернення KVT не надійшла. Перевірте історію гаманця KVT, перш ніж повторювати.</translation>
    </message>
    <message>
        <source>A payment is still in progress. Quit anyway?</source>
        <translation>Платіж ще виконується. Однаково вийти?</translation>
    </message>
    <message>
        <source>Not sent: %1 is no longer signed in.</source>
        <translation>Не надіслано: %1 більше не в системі.</translation>
    </message>
</context>
</TS>
