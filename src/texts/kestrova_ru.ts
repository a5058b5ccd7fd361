<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Kestrova</name>
    <message>
        <source>Registration</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забыли пароль входа?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <translation>Введите ваш e-mail</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введите ваше имя</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введите вашу электронную почту</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Пароль ещё раз</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Показать или скрыть пароль</translation>
    </message>
    <message>
        <source>Enter the correct password ...</source>
        <translation>Введите правильный пароль ...</translation>
    </message>
    <message>
        <source>The username or password entered is incorrect.</source>
        <translation>Введено неверное имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Enter the correct E-mail.</source>
        <translation>Введите правильный E-mail.</translation>
    </message>
    <message>
        <source>Do you really want to get a new password?</source>
        <translation>Вы действительно хотите получить новый пароль?</translation>
    </message>
    <message>
        <source>Signed out after %1 minutes without activity.</source>
        <translation>Сеанс завершён после %1 минут без активности.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Закрыть сообщение</translation>
    </message>
    <message>
        <source>Fund in | Withdrawal</source>
        <translation>Пополнение | Вывод</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Public contract (offer)</source>
        <translation>Публичный договор (оферта)</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Write an e-mail to the support service</source>
        <translation>Написать письмо в службу поддержки</translation>
    </message>
    <message>
        <source>Call to the support service</source>
        <translation>Позвонить в службу поддержки</translation>
    </message>
    <message>
        <source>Video instruction</source>
        <translation>Видеоинструкция</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Top control panel</source>
        <translation>Панель управления сверху</translation>
    </message>
    <message>
        <source>Bottom control panel</source>
        <translation>Панель управления снизу</translation>
    </message>
    <message>
        <source>The menu on the left</source>
        <translation>Меню приложения слева</translation>
    </message>
    <message>
        <source>The menu on the right</source>
        <translation>Меню приложения справа</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Control panel position</source>
        <translation>Положение панели управления</translation>
    </message>
    <message>
        <source>Menu side</source>
        <translation>Сторона меню</translation>
    </message>
    <message>
        <source>Update is available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>Закрыть меню</translation>
    </message>
    <message>
        <source>Do you really want to exit the application?</source>
        <translation>Вы действительно хотите выйти из приложения?</translation>
    </message>
    <message>
        <source>The call will be charged according to the rates for your operator’s outgoing calls.</source>
        <translation>Звонок будет оплачен по тарифам вашего оператора для исходящих вызовов.</translation>
    </message>
    <message>
        <source>Enter username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>IBAN account holder name (optional)</source>
        <translation>Имя владельца счёта IBAN (необязательно)</translation>
    </message>
    <message>
        <source>IBAN bank account number (optional)</source>
        <translation>Номер банковского счёта IBAN (необязательно)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Новый пароль ещё раз</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>IBAN Owner Name</source>
        <translation>Имя владельца IBAN</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message>
        <source>Do you really want to delete an account?</source>
        <translation>Вы действительно хотите удалить аккаунт?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Показать QR-код</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Тип адреса</translation>
    </message>
    <message>
        <source>KESTROVA wallets</source>
        <translation>Кошельки KESTROVA</translation>
    </message>
    <message>
        <source>Wallet addresses</source>
        <translation>Адреса кошелька</translation>
    </message>
    <message>
        <source>Wallet list</source>
        <translation>Список кошельков</translation>
    </message>
    <message>
        <source>Wallet transactions</source>
        <translation>Транзакции кошелька</translation>
    </message>
    <message>
        <source>Available : </source>
        <translation>Доступно : </translation>
    </message>
    <message>
        <source>Find with label</source>
        <translation>Найти по метке</translation>
    </message>
    <message>
        <source>There are no transactions in this period.</source>
        <translation>За этот период транзакций нет.</translation>
    </message>
    <message>
        <source>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</source>
        <translation>У вас нет ни одного кошелька. Нажмите кнопку "Создать кошелек (+)", чтобы создать кошелек.</translation>
    </message>
    <message>
        <source>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</source>
        <translation>В вашем кошельке нет ни одного адреса. Нажмите кнопку "Создать адрес", чтобы создать адрес.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the wallet</source>
        <translation>Вы уверены, что хотите удалить кошелек</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the address</source>
        <translation>Вы уверены, что хотите удалить адрес</translation>
    </message>
    <message>
        <source>Payment ID: </source>
        <translation>ID платежа: </translation>
    </message>
    <message>
        <source>Bank fee </source>
        <translation>Банковский сбор </translation>
    </message>
    <message>
        <source>Create new address</source>
        <translation>Создать новый адрес</translation>
    </message>
    <message>
        <source>Enter address label (optional)</source>
        <translation>Введите метку адреса (необязательно)</translation>
    </message>
    <message>
        <source>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</source>
        <translation>label, необязательно, по умолчанию="". Имя метки, к которой будет привязан адрес. Можно также указать пустую строку “”, чтобы использовать метку по умолчанию. Метка не обязана существовать: она будет создана, если метки с таким именем нет.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Создать новый кошелек</translation>
    </message>
    <message>
        <source>Wallet name (required)</source>
        <translation>Название кошелька (обязательно)</translation>
    </message>
    <message>
        <source>Wallet passphrase (optional)</source>
        <translation>Парольная фраза кошелька (необязательно)</translation>
    </message>
    <message>
        <source>Enter wallet name here...</source>
        <translation>Введите название кошелька...</translation>
    </message>
    <message>
        <source>Enter wallet passphrase</source>
        <translation>Введите парольную фразу кошелька</translation>
    </message>
    <message>
        <source>Change wallet passphrase</source>
        <translation>Изменить парольную фразу кошелька</translation>
    </message>
    <message>
        <source>Enter the current passphrase in this field.</source>
        <translation>Введите текущую парольную фразу в это поле.</translation>
    </message>
    <message>
        <source>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте кошелек новой парольной фразой. Если вы забудете парольную фразу, вы потеряете доступ к кошельку.</translation>
    </message>
    <message>
        <source>Enter old passphrase here</source>
        <translation>Введите старую парольную фразу</translation>
    </message>
    <message>
        <source>Enter new passphrase in this field</source>
        <translation>Введите новую парольную фразу в это поле</translation>
    </message>
    <message>
        <source>Edit wallet name</source>
        <translation>Изменить название кошелька</translation>
    </message>
    <message>
        <source>Enter the new name of wallet in this field (required)</source>
        <translation>Введите новое название кошелька в это поле (обязательно)</translation>
    </message>
    <message>
        <source>Enter new wallet name here</source>
        <translation>Введите новое название кошелька</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Зашифровать кошелек</translation>
    </message>
    <message>
        <source>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте кошелек этой парольной фразой. Если вы забудете парольную фразу, вы потеряете доступ к кошельку.</translation>
    </message>
    <message>
        <source>Enter passphrase here</source>
        <translation>Введите парольную фразу</translation>
    </message>
    <message>
        <source>Transactions date range</source>
        <translation>Диапазон дат транзакций</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Send KVT</source>
        <translation>Отправить KVT</translation>
    </message>
    <message>
        <source>The kestrova address to send to. (required)</source>
        <translation>Адрес kestrova для отправки. (обязательно)</translation>
    </message>
    <message>
        <source>Available :</source>
        <translation>Доступно :</translation>
    </message>
    <message>
        <source>Amount [KVT]</source>
        <translation>Сумма [KVT]</translation>
    </message>
    <message>
        <source>Fee [KVT]</source>
        <translation>Комиссия [KVT]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сумма. Сумма в KVT для отправки. Комиссия рассчитывается исходя из текущего состояния сети kestrova.</translation>
    </message>
    <message>
        <source>Enter wallet passphrase.</source>
        <translation>Введите парольную фразу кошелька.</translation>
    </message>
    <message>
        <source>Enter comment to this transaction.</source>
        <translation>Введите комментарий к этой транзакции.</translation>
    </message>
    <message>
        <source>Comission paid by sender.</source>
        <translation>Комиссию оплачивает отправитель.</translation>
    </message>
    <message>
        <source>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</source>
        <translation>Отмечено — комиссию оплачивает отправитель. Не отмечено — комиссию оплачивает получатель</translation>
    </message>
    <message>
        <source>Details of the planned transaction</source>
        <translation>Детали планируемой транзакции</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution.</source>
        <translation>Я проверил расчёт транзакции и согласен с её выполнением.</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution</source>
        <translation>Я проверил расчёт транзакции и согласен с её выполнением</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with it.</source>
        <translation>Я проверил расчёт транзакции и согласен с ним.</translation>
    </message>
    <message>
        <source>Kestrova address</source>
        <translation>Адрес Kestrova</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Комиссия</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Exchange KVT to BTC</source>
        <translation>Обмен KVT на BTC</translation>
    </message>
    <message>
        <source>The bitcoin address to exchange. (required)</source>
        <translation>Биткоин-адрес для обмена. (обязательно)</translation>
    </message>
    <message>
        <source>KVT available :</source>
        <translation>Доступно KVT :</translation>
    </message>
    <message>
        <source>BTC available for purchase :</source>
        <translation>BTC доступно для покупки :</translation>
    </message>
    <message>
        <source>Fee [BTC]</source>
        <translation>Комиссия [BTC]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сумма. Сумма в KVT для обмена. Комиссия рассчитывается исходя из текущего состояния сети kestrova.</translation>
    </message>
    <message>
        <source>Fee BTC</source>
        <translation>Комиссия BTC</translation>
    </message>
    <message>
        <source>Fee KVT</source>
        <translation>Комиссия KVT</translation>
    </message>
    <message>
        <source>Exchange KVT for PKOIN</source>
        <translation>Обмен KVT на PKOIN</translation>
    </message>
    <message>
        <source>Address. Pocketcoin address for exchange. (required)</source>
        <translation>Адрес. Адрес Pocketcoin для обмена. (обязательно)</translation>
    </message>
    <message>
        <source>KVT available:</source>
        <translation>Доступно KVT:</translation>
    </message>
    <message>
        <source>PKOIN available for purchase:</source>
        <translation>PKOIN доступно для покупки:</translation>
    </message>
    <message>
        <source>Fee [PKOIN]</source>
        <translation>Комиссия [PKOIN]</translation>
    </message>
    <message>
        <source>Amount in KVT to exchange.</source>
        <translation>Сумма в KVT для обмена.</translation>
    </message>
    <message>
        <source>Enter your wallet passphrase.</source>
        <translation>Введите парольную фразу вашего кошелька.</translation>
    </message>
    <message>
        <source>Enter a comment for this transaction.</source>
        <translation>Введите комментарий для этой транзакции.</translation>
    </message>
    <message>
        <source>QR code of address</source>
        <translation>QR-код адреса</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message>
        <source>Scan Status</source>
        <translation>Статус сканирования</translation>
    </message>
    <message>
        <source>This payment link needs %1, which this wallet does not support.</source>
        <translation>Эта платежная ссылка требует %1, что этот кошелек не поддерживает.</translation>
    </message>
    <message>
        <source>The amount of this payment link is not a number: %1</source>
        <translation>Сумма в этой платежной ссылке не является числом: %1</translation>
    </message>
    <message>
        <source>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</source>
        <translation>В этом коде банковского перевода меньше семи строк, поэтому в нем нет IBAN для заполнения.</translation>
    </message>
    <message>
        <source>No code was found in this image.</source>
        <translation>На этом изображении код не найден.</translation>
    </message>
    <message>
        <source>This image cannot be read.</source>
        <translation>Не удается прочитать это изображение.</translation>
    </message>
    <message>
        <source>No camera was found. Open an image file with the code instead.</source>
        <translation>Камера не найдена. Вместо этого откройте файл изображения с кодом.</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Открыть файл изображения</translation>
    </message>
    <message>
        <source>This is not a payment or address link: %1</source>
        <translation>Это не платёжная ссылка и не ссылка на адрес: %1</translation>
    </message>
    <message>
        <source>The links handed over are too long.</source>
        <translation>Переданные ссылки слишком длинные.</translation>
    </message>
    <message>
        <source>What was handed over is not a list of links.</source>
        <translation>Переданное не является списком ссылок.</translation>
    </message>
    <message>
        <source>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</source>
        <translation>Kestrova Bank Wallet — настольный клиент Kestrova Bank.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</source>
        <translation>Платёжные ссылки или ссылки на адрес (kestrova:, bitcoin:, pocketcoin:) для заполнения; уже запущенный клиент примет их.</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the options.</source>
        <translation>Список параметров: «%1 --help».</translation>
    </message>
    <message>
        <source>The links are too long to hand over.</source>
        <translation>Ссылки слишком длинные для передачи.</translation>
    </message>
    <message>
        <source>The running client did not take the links.</source>
        <translation>Запущенный клиент не принял ссылки.</translation>
    </message>
    <message>
        <source>BITCOIN wallets</source>
        <translation>Кошельки BITCOIN</translation>
    </message>
    <message>
        <source>Wallet UTXO</source>
        <translation>UTXO кошелька</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>BTC available : </source>
        <translation>Доступно BTC : </translation>
    </message>
    <message>
        <source>BTC pending : </source>
        <translation>BTC в ожидании : </translation>
    </message>
    <message>
        <source>BTC total : </source>
        <translation>Всего BTC : </translation>
    </message>
    <message>
        <source>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</source>
        <translation>Тип адреса. Лучший выбор — "bech32" или "p2sh-segwit". Худший выбор — "legacy", он предназначен для старых биткоин-кошельков.</translation>
    </message>
    <message>
        <source>Exchange BTC to KVT</source>
        <translation>Обмен BTC на KVT</translation>
    </message>
    <message>
        <source>Address. The Kestrova address to exchange. (required)</source>
        <translation>Адрес. Адрес Kestrova для обмена. (обязательно)</translation>
    </message>
    <message>
        <source>BTC available :</source>
        <translation>Доступно BTC :</translation>
    </message>
    <message>
        <source>Send BTC</source>
        <translation>Отправить BTC</translation>
    </message>
    <message>
        <source>The Bitcoin address to send to. (required)</source>
        <translation>Биткоин-адрес получателя. (обязательно)</translation>
    </message>
    <message>
        <source>Amount [BTC]</source>
        <translation>Сумма [BTC]</translation>
    </message>
    <message>
        <source>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Сумма в BTC для отправки. Комиссия рассчитывается исходя из текущего состояния сети bitcoin.</translation>
    </message>
    <message>
        <source>Subtract fee from amount</source>
        <translation>Вычесть комиссию из суммы</translation>
    </message>
    <message>
        <source>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</source>
        <translation>Комиссия будет вычтена из отправляемой суммы. Получатель получит меньше биткоинов, чем вы укажете в поле суммы.</translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation>Биткоин-адрес</translation>
    </message>
    <message>
        <source>POCKETCOIN wallets</source>
        <translation>Кошельки POCKETCOIN</translation>
    </message>
    <message>
        <source>Wallet Information</source>
        <translation>Информация о кошельке</translation>
    </message>
    <message>
        <source>UTXO Wallet</source>
        <translation>UTXO кошелька</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Available PKOINs: </source>
        <translation>Доступно PKOIN: </translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Создать новый адрес</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Создать новый кошелек</translation>
    </message>
    <message>
        <source>Wallet password (optional)</source>
        <translation>Пароль кошелька (необязательно)</translation>
    </message>
    <message>
        <source>Enter your current passphrase in this field.</source>
        <translation>Введите вашу текущую парольную фразу в это поле.</translation>
    </message>
    <message>
        <source>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте свой кошелек новой парольной фразой. Если вы забудете парольную фразу, вы потеряете доступ к кошельку.</translation>
    </message>
    <message>
        <source>Enter old password here</source>
        <translation>Введите старый пароль</translation>
    </message>
    <message>
        <source>Enter a new wallet name in this field (required)</source>
        <translation>Введите в это поле новое название кошелька (обязательно)</translation>
    </message>
    <message>
        <source>Enter the name of the new wallet here</source>
        <translation>Введите здесь название нового кошелька</translation>
    </message>
    <message>
        <source>Encrypt Wallet</source>
        <translation>Зашифровать кошелек</translation>
    </message>
    <message>
        <source>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Зашифруйте свой кошелек этой парольной фразой. Если вы забудете парольную фразу, вы потеряете доступ к кошельку.</translation>
    </message>
    <message>
        <source>Exchange PKOIN for KVT</source>
        <translation>Обмен PKOIN на KVT</translation>
    </message>
    <message>
        <source>Address. Kestrova exchange address. (required)</source>
        <translation>Адрес. Адрес Kestrova для обмена. (обязательно)</translation>
    </message>
    <message>
        <source>PKOIN available:</source>
        <translation>Доступно PKOIN:</translation>
    </message>
    <message>
        <source>Amount [PKOIN]</source>
        <translation>Сумма [PKOIN]</translation>
    </message>
    <message>
        <source>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</source>
        <translation>Сумма. Сумма в PKOIN для обмена. Комиссия рассчитывается исходя из текущего состояния сети pocketnet.</translation>
    </message>
    <message>
        <source>PKOIN fee</source>
        <translation>Комиссия PKOIN</translation>
    </message>
    <message>
        <source>KVT fee</source>
        <translation>Комиссия KVT</translation>
    </message>
    <message>
        <source>Send PKOIN</source>
        <translation>Отправить PKOIN</translation>
    </message>
    <message>
        <source>Pocketcoin address to send. (required)</source>
        <translation>Адрес Pocketcoin для отправки. (обязательно)</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</source>
        <translation>Сумма в PKOIN для отправки. Комиссия рассчитывается исходя из текущего состояния сети pocketcoin.</translation>
    </message>
    <message>
        <source>Deduct commission from amount</source>
        <translation>Вычесть комиссию из суммы</translation>
    </message>
    <message>
        <source>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</source>
        <translation>Комиссия будет вычтена из отправляемой суммы. Получатель получит меньше pocketcoin, чем вы укажете в поле суммы.</translation>
    </message>
    <message>
        <source>Pocketcoin address</source>
        <translation>Адрес Pocketcoin</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Оплатить</translation>
    </message>
    <message>
        <source> Dump WIF key, dump wallet</source>
        <translation> Экспорт WIF-ключа, дамп кошелька</translation>
    </message>
    <message>
        <source>Dump WIF and make seed phrase</source>
        <translation>Получить WIF и создать сид-фразу</translation>
    </message>
    <message>
        <source>Dump wallet to file wallet.dat</source>
        <translation>Сохранить кошелек в файл wallet.dat</translation>
    </message>
    <message>
        <source>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</source>
        <translation>Будьте очень внимательны. Неправильные действия в этом окне могут привести к потере ваших монет. Не выполняйте никаких действий, если вы в них не уверены.</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Сид-фраза</translation>
    </message>
    <message>
        <source>WIF key</source>
        <translation>WIF-ключ</translation>
    </message>
    <message>
        <source>Seed phrase -&gt; WIF key</source>
        <translation>Сид-фраза -&gt; WIF-ключ</translation>
    </message>
    <message>
        <source>Restore address from WIF key</source>
        <translation>Восстановить адрес из WIF-ключа</translation>
    </message>
    <message>
        <source>Private key is not correct</source>
        <translation>Закрытый ключ неверен</translation>
    </message>
    <message>
        <source>Address successfully imported! Please wait for the wallet to be rescanned.</source>
        <translation>Адрес успешно импортирован! Подождите, пока кошелек будет пересканирован.</translation>
    </message>
    <message>
        <source>Wait for the address to be imported.</source>
        <translation>Дождитесь импорта адреса.</translation>
    </message>
    <message>
        <source>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</source>
        <translation>Идут технические работы, пересканирование блокчейна. Подождите немного и попробуйте снова. Извините за неудобства.</translation>
    </message>
    <message>
        <source>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</source>
        <translation>Вы уверены в этой операции? Существует риск потери монет. Операция займёт много времени. Если вы не увидите свои монеты в течение 24 часов, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Wallet dump was copied to clipboard and saved </source>
        <translation>Дамп кошелька скопирован в буфер обмена и сохранён </translation>
    </message>
    <message>
        <source>Fund in / Withdrawal</source>
        <translation>Пополнение / Вывод</translation>
    </message>
    <message>
        <source>Banking transaction history</source>
        <translation>История банковских операций</translation>
    </message>
    <message>
        <source>Buy BITCOIN</source>
        <translation>Купить BITCOIN</translation>
    </message>
    <message>
        <source>The address to buy Bitcoin. (required)</source>
        <translation>Адрес для покупки Bitcoin. (обязательно)</translation>
    </message>
    <message>
        <source>Buy KESTROVA</source>
        <translation>Купить KESTROVA</translation>
    </message>
    <message>
        <source>The address to buy Kestrova. (required)</source>
        <translation>Адрес для покупки Kestrova. (обязательно)</translation>
    </message>
    <message>
        <source>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сумма в KVT для покупки. Комиссия рассчитывается исходя из текущего состояния сети kestrova.</translation>
    </message>
    <message>
        <source>Withdrawal KVT to IBAN</source>
        <translation>Вывод KVT на IBAN</translation>
    </message>
    <message>
        <source>Insert IBAN Your bank account in this field. (required)</source>
        <translation>Введите в это поле IBAN вашего банковского счёта. (обязательно)</translation>
    </message>
    <message>
        <source>Amount [USD]</source>
        <translation>Сумма [USD]</translation>
    </message>
    <message>
        <source>0 KVT</source>
        <translation>0 KVT</translation>
    </message>
    <message>
        <source>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Сумма в KVT или USD для вывода. Комиссия рассчитывается исходя из текущего состояния сети kestrova.</translation>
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
        <translation>Имя владельца счёта: имя и фамилия</translation>
    </message>
    <message>
        <source>Amount total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Amount total + 2.75%</source>
        <translation>Итого + 2,75%</translation>
    </message>
    <message>
        <source>Transferred to recipient</source>
        <translation>Переведено получателю</translation>
    </message>
    <message>
        <source>Bitcoin net fee</source>
        <translation>Комиссия сети Bitcoin</translation>
    </message>
    <message>
        <source>Pocketcoin net fee</source>
        <translation>Комиссия сети Pocketcoin</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.50 KVT)</source>
        <translation>Банковский сбор 1% (мин. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 2.75% (min 0.50 KVT)</source>
        <translation>Банковский сбор 2,75% (мин. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 6% (min 0.5 KVT)</source>
        <translation>Банковский сбор 6% (мин. 0,5 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.0001 BTC)</source>
        <translation>Банковский сбор 1% (мин. 0,0001 BTC)</translation>
    </message>
    <message>
        <source>Bank fee 2.3% (min. 0.03 PKOIN)</source>
        <translation>Банковский сбор 2,3% (мин. 0,03 PKOIN)</translation>
    </message>
    <message>
        <source>Transferred from KESTROVA</source>
        <translation>Переведено с KESTROVA</translation>
    </message>
    <message>
        <source>Transferred to BITCOIN</source>
        <translation>Переведено на BITCOIN</translation>
    </message>
    <message>
        <source>Received on BITCOIN</source>
        <translation>Получено на BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to Pocketcoin</source>
        <translation>Переведено на Pocketcoin</translation>
    </message>
    <message>
        <source>Received on Pocketcoin</source>
        <translation>Получено на Pocketcoin</translation>
    </message>
    <message>
        <source>Transferred from BITCOIN</source>
        <translation>Переведено с BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to KESTROVA</source>
        <translation>Переведено на KESTROVA</translation>
    </message>
    <message>
        <source>Received on KESTROVA</source>
        <translation>Получено на KESTROVA</translation>
    </message>
    <message>
        <source>Transferred from POCKETCOIN</source>
        <translation>Переведено с POCKETCOIN</translation>
    </message>
    <message>
        <source>Received by KESTROVA</source>
        <translation>Получено KESTROVA</translation>
    </message>
    <message>
        <source>Enter passphrase, please</source>
        <translation>Введите, пожалуйста, парольную фразу</translation>
    </message>
    <message>
        <source>Insufficient funds or insufficient exchange amount.</source>
        <translation>Недостаточно средств или недостаточная сумма обмена.</translation>
    </message>
    <message>
        <source>Enter required data into the fields...</source>
        <translation>Введите необходимые данные в поля...</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Введите сумму числом.</translation>
    </message>
    <message>
        <source>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</source>
        <translation>Ваши монеты поступили на счёт обмена, но KVT зачислить не удалось. Служба поддержки видит этот перевод.</translation>
    </message>
    <message>
        <source>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</source>
        <translation>Обмен не удался, и ваши KVT не удалось вернуть автоматически. Служба поддержки видит этот перевод.</translation>
    </message>
    <message>
        <source>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</source>
        <translation>Ваши KVT поступили на счёт обмена, но на банковский перевод ответа не пришло. Служба поддержки видит этот перевод.</translation>
    </message>
    <message>
        <source>Total PKOIN: </source>
        <translation>Всего PKOIN: </translation>
    </message>
    <message>
        <source>PKOIN pending: </source>
        <translation>PKOIN в ожидании: </translation>
    </message>
    <message>
        <source>You have a new transaction: </source>
        <translation>У вас новая транзакция: </translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Сохранить историю в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history was saved to %1</source>
        <translation>История сохранена в %1</translation>
    </message>
    <message>
        <source>The history could not be saved to %1</source>
        <translation>Не удалось сохранить историю в %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Bank fee</source>
        <translation>Банковский сбор</translation>
    </message>
    <message>
        <source>Resulting amount</source>
        <translation>Итоговая сумма</translation>
    </message>
    <message>
        <source>Payment ID</source>
        <translation>ID платежа</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Подтверждения</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Sender card</source>
        <translation>Карта отправителя</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Бот</translation>
    </message>
    <message>
        <source>Receiving card</source>
        <translation>Карта получателя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>A phrase has 24 words; this one has %1.</source>
        <translation>Фраза состоит из 24 слов; в этой фразе слов: %1.</translation>
    </message>
    <message>
        <source>The word "%1" is not in the BIP39 English word list.</source>
        <translation>Слова "%1" нет в английском списке слов BIP39.</translation>
    </message>
    <message>
        <source>The phrase checksum does not match: a word is wrong or out of place.</source>
        <translation>Контрольная сумма фразы не совпадает: одно из слов неверно или стоит не на своём месте.</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелек</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Delete address</source>
        <translation>Удалить адрес</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>This wallet has no unspent outputs.</source>
        <translation>В этом кошельке нет неизрасходованных выходов.</translation>
    </message>
    <message>
        <source>You already sent this amount to this address on %1. Send it again?</source>
        <translation>Вы уже отправили эту сумму на этот адрес %1. Отправить ещё раз?</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Drop an image with a code here.</source>
        <translation>Перетащите сюда изображение с кодом.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, и ещё %1</translation>
    </message>
    <message>
        <source>The site cannot be reached</source>
        <translation>Сайт недоступен</translation>
    </message>
    <message>
        <source>Check the connection to the internet, then try again.</source>
        <translation>Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Kestrova Bank cannot be reached. Check your connection and try again.</source>
        <translation>Не удаётся связаться с Kestrova Bank. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</source>
        <translation>Ваш платёж поступил, но ответ банка об отправке вам %1 %2 не пришёл. Проверьте историю кошелька %3.</translation>
    </message>
    <message>
        <source>You already exchanged this amount on %1. Exchange it again?</source>
        <translation>Вы уже обменяли эту сумму %1. Обменять ещё раз?</translation>
    </message>
    <message>
        <source>You already withdrew this amount on %1. Withdraw it again?</source>
        <translation>Вы уже вывели эту сумму %1. Вывести ещё раз?</translation>
    </message>
    <message>
        <source>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Сумма. Сумма в BTC для обмена. Комиссия рассчитывается исходя из текущего состояния сети bitcoin.</translation>
    </message>
    <message>
        <source>Open this link in your web browser? It leaves the bank's site: %1</source>
        <translation>Открыть эту ссылку в вашем браузере? Она ведёт за пределы сайта банка: %1</translation>
    </message>
    <message>
        <source>A scheduled payment is waiting: %1</source>
        <translation>Ожидает запланированный платёж: %1</translation>
    </message>
    <message>
        <source>Waiting for the network fee...</source>
        <translation>Ожидание сетевой комиссии...</translation>
    </message>
    <message>
        <source>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</source>
        <translation>Ответ банка на ваш перевод %1 %2 (с комиссиями) не пришёл, поэтому перевод мог как состояться, так и нет; он должен был принести %3 %4. Проверьте историю кошелька %5, прежде чем повторять.</translation>
    </message>
    <message>
        <source>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</source>
        <translation>%1 %2 (с комиссиями) списаны с вашего кошелька на обмен, но ответ обмена о выплате %3 %4 не пришёл. Проверьте историю кошелька %5, прежде чем повторять.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</source>
        <translation>%1 KVT (с комиссиями) списаны с вашего кошелька на обмен, но ответ банка о выводе %2 USD на ваш банковский счёт не пришёл. Проверьте историю кошелька KVT и свой банковский счёт, прежде чем повторять.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</source>
        <translation>%1 KVT (с комиссиями) списаны с вашего кошелька на обмен, выплата %2 %3 отклонена, но ответ о возврате KVT не пришёл. Проверьте историю кошелька KVT, прежде чем повторять.</translation>
    </message>
    <message>
        <source>A payment is still in progress. Quit anyway?</source>
        <translation>Платёж ещё выполняется. Всё равно выйти?</translation>
    </message>
    <message>
        <source>Not sent: %1 is no longer signed in.</source>
        <translation>Не отправлено: %1 больше не в системе.</translation>
    </message>
</context>
</TS>
