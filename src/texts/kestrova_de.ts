<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Kestrova</name>
    <message>
        <source>Registration</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Geben Sie Ihre E-Mail ein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Passwort anzeigen oder verbergen</translation>
    </message>
    <message>
        <source>Enter the correct password ...</source>
        <translation>Geben Sie das richtige Passwort ein ...</translation>
    </message>
    <message>
        <source>The username or password entered is incorrect.</source>
        <translation>Der eingegebene Benutzername oder das eingegebene Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Enter the correct E-mail.</source>
        <translation>Geben Sie die richtige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Do you really want to get a new password?</source>
        <translation>Möchten Sie wirklich ein neues Passwort erhalten?</translation>
    </message>
    <message>
        <source>Signed out after %1 minutes without activity.</source>
        <translation>Nach %1 Minuten ohne Aktivität abgemeldet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Nachricht schließen</translation>
    </message>
    <message>
        <source>Fund in | Withdrawal</source>
        <translation>Einzahlung | Auszahlung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Public contract (offer)</source>
        <translation>Öffentlicher Vertrag (Angebot)</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <source>Write an e-mail to the support service</source>
        <translation>Eine E-Mail an den Support schreiben</translation>
    </message>
    <message>
        <source>Call to the support service</source>
        <translation>Den Support anrufen</translation>
    </message>
    <message>
        <source>Video instruction</source>
        <translation>Videoanleitung</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Lichtthema</translation>
    </message>
    <message>
        <source>Top control panel</source>
        <translation>Oberes Bedienfeld</translation>
    </message>
    <message>
        <source>Bottom control panel</source>
        <translation>Unteres Bedienfeld</translation>
    </message>
    <message>
        <source>The menu on the left</source>
        <translation>Das Menü auf der linken Seite</translation>
    </message>
    <message>
        <source>The menu on the right</source>
        <translation>Das Menü auf der rechten Seite</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Control panel position</source>
        <translation>Position des Bedienfelds</translation>
    </message>
    <message>
        <source>Menu side</source>
        <translation>Menüseite</translation>
    </message>
    <message>
        <source>Update is available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>Do you really want to exit the application?</source>
        <translation>Wollen Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>The call will be charged according to the rates for your operator’s outgoing calls.</source>
        <translation>Der Anruf wird zu den Tarifen Ihres Anbieters für ausgehende Anrufe berechnet.</translation>
    </message>
    <message>
        <source>Enter username</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>IBAN account holder name (optional)</source>
        <translation>Name des IBAN-Kontoinhabers (optional)</translation>
    </message>
    <message>
        <source>IBAN bank account number (optional)</source>
        <translation>IBAN-Bankkontonummer (optional)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>IBAN Owner Name</source>
        <translation>Name des IBAN-Inhabers</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete an account?</source>
        <translation>Möchten Sie das Konto wirklich löschen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>QR-Code anzeigen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <source>KESTROVA wallets</source>
        <translation>KESTROVA-Brieftaschen</translation>
    </message>
    <message>
        <source>Wallet addresses</source>
        <translation>Brieftaschenadressen</translation>
    </message>
    <message>
        <source>Wallet list</source>
        <translation>Brieftaschenliste</translation>
    </message>
    <message>
        <source>Wallet transactions</source>
        <translation>Brieftaschentransaktionen</translation>
    </message>
    <message>
        <source>Available : </source>
        <translation>Verfügbar : </translation>
    </message>
    <message>
        <source>Find with label</source>
        <translation>Nach Bezeichnung suchen</translation>
    </message>
    <message>
        <source>There are no transactions in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Transaktionen.</translation>
    </message>
    <message>
        <source>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</source>
        <translation>Sie haben keine Brieftasche. Verwenden Sie die Schaltfläche "Brieftasche erstellen (+)", um eine Brieftasche zu erstellen.</translation>
    </message>
    <message>
        <source>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</source>
        <translation>Ihre Brieftasche hat keine Adresse. Verwenden Sie die Schaltfläche "Adresse erstellen", um eine Adresse zu erstellen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the wallet</source>
        <translation>Sind Sie sicher, dass Sie die Brieftasche löschen möchten?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the address</source>
        <translation>Sind Sie sicher, dass Sie die Adresse löschen möchten?</translation>
    </message>
    <message>
        <source>Payment ID: </source>
        <translation>Zahlungs-ID: </translation>
    </message>
    <message>
        <source>Bank fee </source>
        <translation>Bankgebühr </translation>
    </message>
    <message>
        <source>Create new address</source>
        <translation>Neue Adresse erstellen</translation>
    </message>
    <message>
        <source>Enter address label (optional)</source>
        <translation>Adressbezeichnung eingeben (optional)</translation>
    </message>
    <message>
        <source>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</source>
        <translation>label, optional, Standard="". Der Name der Bezeichnung, mit der die Adresse verknüpft wird. Er kann auch die leere Zeichenkette “” sein, um die Standardbezeichnung zu verwenden. Die Bezeichnung muss nicht existieren; sie wird erstellt, wenn es keine Bezeichnung mit diesem Namen gibt.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Neue Brieftasche erstellen</translation>
    </message>
    <message>
        <source>Wallet name (required)</source>
        <translation>Name der Brieftasche (erforderlich)</translation>
    </message>
    <message>
        <source>Wallet passphrase (optional)</source>
        <translation>Passphrase der Brieftasche (optional)</translation>
    </message>
    <message>
        <source>Enter wallet name here...</source>
        <translation>Namen der Brieftasche hier eingeben...</translation>
    </message>
    <message>
        <source>Enter wallet passphrase</source>
        <translation>Passphrase der Brieftasche eingeben</translation>
    </message>
    <message>
        <source>Change wallet passphrase</source>
        <translation>Passphrase der Brieftasche ändern</translation>
    </message>
    <message>
        <source>Enter the current passphrase in this field.</source>
        <translation>Geben Sie in dieses Feld die aktuelle Passphrase ein.</translation>
    </message>
    <message>
        <source>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Verschlüsseln Sie die Brieftasche mit einer neuen Passphrase. Wenn Sie Ihre Passphrase vergessen, verlieren Sie den Zugriff auf Ihre Brieftasche.</translation>
    </message>
    <message>
        <source>Enter old passphrase here</source>
        <translation>Alte Passphrase hier eingeben</translation>
    </message>
    <message>
        <source>Enter new passphrase in this field</source>
        <translation>Neue Passphrase in dieses Feld eingeben</translation>
    </message>
    <message>
        <source>Edit wallet name</source>
        <translation>Namen der Brieftasche bearbeiten</translation>
    </message>
    <message>
        <source>Enter the new name of wallet in this field (required)</source>
        <translation>Geben Sie in dieses Feld den neuen Namen der Brieftasche ein (erforderlich)</translation>
    </message>
    <message>
        <source>Enter new wallet name here</source>
        <translation>Neuen Namen der Brieftasche hier eingeben</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Brieftasche verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Verschlüsseln Sie die Brieftasche mit dieser Passphrase. Wenn Sie Ihre Passphrase vergessen, verlieren Sie den Zugriff auf Ihre Brieftasche.</translation>
    </message>
    <message>
        <source>Enter passphrase here</source>
        <translation>Passphrase hier eingeben</translation>
    </message>
    <message>
        <source>Transactions date range</source>
        <translation>Zeitraum der Transaktionen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Send KVT</source>
        <translation>KVT senden</translation>
    </message>
    <message>
        <source>The kestrova address to send to. (required)</source>
        <translation>Die Kestrova-Adresse, an die gesendet wird. (erforderlich)</translation>
    </message>
    <message>
        <source>Available :</source>
        <translation>Verfügbar :</translation>
    </message>
    <message>
        <source>Amount [KVT]</source>
        <translation>Betrag [KVT]</translation>
    </message>
    <message>
        <source>Fee [KVT]</source>
        <translation>Gebühr [KVT]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Betrag. Der zu sendende Betrag in KVT. Die Gebühr wird anhand des aktuellen Werts des Kestrova-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Enter wallet passphrase.</source>
        <translation>Geben Sie die Passphrase der Brieftasche ein.</translation>
    </message>
    <message>
        <source>Enter comment to this transaction.</source>
        <translation>Geben Sie einen Kommentar zu dieser Transaktion ein.</translation>
    </message>
    <message>
        <source>Comission paid by sender.</source>
        <translation>Die Gebühr zahlt der Absender.</translation>
    </message>
    <message>
        <source>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</source>
        <translation>Aktiviert – die Gebühr zahlt der Absender. Deaktiviert – die Gebühr zahlt der Empfänger</translation>
    </message>
    <message>
        <source>Details of the planned transaction</source>
        <translation>Details der geplanten Transaktion</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution.</source>
        <translation>Ich habe die Berechnung der Transaktion geprüft und bin mit ihrer Ausführung einverstanden.</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution</source>
        <translation>Ich habe die Berechnung der Transaktion geprüft und bin mit ihrer Ausführung einverstanden</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with it.</source>
        <translation>Ich habe die Berechnung der Transaktion geprüft und bin damit einverstanden.</translation>
    </message>
    <message>
        <source>Kestrova address</source>
        <translation>Kestrova-Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Exchange KVT to BTC</source>
        <translation>KVT in BTC tauschen</translation>
    </message>
    <message>
        <source>The bitcoin address to exchange. (required)</source>
        <translation>Die Bitcoin-Adresse für den Tausch. (erforderlich)</translation>
    </message>
    <message>
        <source>KVT available :</source>
        <translation>Verfügbare KVT :</translation>
    </message>
    <message>
        <source>BTC available for purchase :</source>
        <translation>Zum Kauf verfügbare BTC :</translation>
    </message>
    <message>
        <source>Fee [BTC]</source>
        <translation>Gebühr [BTC]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Betrag. Der zu tauschende Betrag in KVT. Die Gebühr wird anhand des aktuellen Werts des Kestrova-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Fee BTC</source>
        <translation>Gebühr BTC</translation>
    </message>
    <message>
        <source>Fee KVT</source>
        <translation>Gebühr KVT</translation>
    </message>
    <message>
        <source>Exchange KVT for PKOIN</source>
        <translation>KVT gegen PKOIN tauschen</translation>
    </message>
    <message>
        <source>Address. Pocketcoin address for exchange. (required)</source>
        <translation>Adresse. Pocketcoin-Adresse für den Tausch. (erforderlich)</translation>
    </message>
    <message>
        <source>KVT available:</source>
        <translation>Verfügbare KVT:</translation>
    </message>
    <message>
        <source>PKOIN available for purchase:</source>
        <translation>Zum Kauf verfügbare PKOIN:</translation>
    </message>
    <message>
        <source>Fee [PKOIN]</source>
        <translation>Gebühr [PKOIN]</translation>
    </message>
    <message>
        <source>Amount in KVT to exchange.</source>
        <translation>Zu tauschender Betrag in KVT.</translation>
    </message>
    <message>
        <source>Enter your wallet passphrase.</source>
        <translation>Geben Sie die Passphrase Ihrer Brieftasche ein.</translation>
    </message>
    <message>
        <source>Enter a comment for this transaction.</source>
        <translation>Geben Sie einen Kommentar für diese Transaktion ein.</translation>
    </message>
    <message>
        <source>QR code of address</source>
        <translation>QR-Code der Adresse</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>QR-Code scannen</translation>
    </message>
    <message>
        <source>Scan Status</source>
        <translation>Scanstatus</translation>
    </message>
    <message>
        <source>This payment link needs %1, which this wallet does not support.</source>
        <translation>Dieser Zahlungslink erfordert %1, was diese Brieftasche nicht unterstützt.</translation>
    </message>
    <message>
        <source>The amount of this payment link is not a number: %1</source>
        <translation>Der Betrag dieses Zahlungslinks ist keine Zahl: %1</translation>
    </message>
    <message>
        <source>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</source>
        <translation>Dieser Überweisungscode hat weniger als sieben Zeilen und enthält daher keine IBAN zum Ausfüllen.</translation>
    </message>
    <message>
        <source>No code was found in this image.</source>
        <translation>In diesem Bild wurde kein Code gefunden.</translation>
    </message>
    <message>
        <source>This image cannot be read.</source>
        <translation>Dieses Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No camera was found. Open an image file with the code instead.</source>
        <translation>Keine Kamera gefunden. Öffnen Sie stattdessen eine Bilddatei mit dem Code.</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>This is not a payment or address link: %1</source>
        <translation>Dies ist weder ein Zahlungslink noch ein Adresslink: %1</translation>
    </message>
    <message>
        <source>The links handed over are too long.</source>
        <translation>Die übergebenen Links sind zu lang.</translation>
    </message>
    <message>
        <source>What was handed over is not a list of links.</source>
        <translation>Das Übergebene ist keine Liste von Links.</translation>
    </message>
    <message>
        <source>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</source>
        <translation>Kestrova Bank Wallet, der Desktop-Client der Kestrova Bank.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</source>
        <translation>Zahlungs- oder Adresslinks (kestrova:, bitcoin:, pocketcoin:) zum Ausfüllen; ein bereits laufender Client übernimmt sie.</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the options.</source>
        <translation>Die Optionen zeigt „%1 --help“.</translation>
    </message>
    <message>
        <source>The links are too long to hand over.</source>
        <translation>Die Links sind zu lang zum Übergeben.</translation>
    </message>
    <message>
        <source>The running client did not take the links.</source>
        <translation>Der laufende Client hat die Links nicht angenommen.</translation>
    </message>
    <message>
        <source>BITCOIN wallets</source>
        <translation>BITCOIN-Brieftaschen</translation>
    </message>
    <message>
        <source>Wallet UTXO</source>
        <translation>UTXO der Brieftasche</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>BTC available : </source>
        <translation>Verfügbare BTC : </translation>
    </message>
    <message>
        <source>BTC pending : </source>
        <translation>Ausstehende BTC : </translation>
    </message>
    <message>
        <source>BTC total : </source>
        <translation>BTC gesamt : </translation>
    </message>
    <message>
        <source>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</source>
        <translation>Adresstyp. Die beste Wahl ist "bech32" oder "p2sh-segwit". Die schlechteste Wahl ist "legacy", er ist für alte Bitcoin-Brieftaschen gedacht.</translation>
    </message>
    <message>
        <source>Exchange BTC to KVT</source>
        <translation>BTC in KVT tauschen</translation>
    </message>
    <message>
        <source>Address. The Kestrova address to exchange. (required)</source>
        <translation>Adresse. Die Kestrova-Adresse für den Tausch. (erforderlich)</translation>
    </message>
    <message>
        <source>BTC available :</source>
        <translation>Verfügbare BTC :</translation>
    </message>
    <message>
        <source>Send BTC</source>
        <translation>BTC senden</translation>
    </message>
    <message>
        <source>The Bitcoin address to send to. (required)</source>
        <translation>Die Bitcoin-Adresse, an die gesendet wird. (erforderlich)</translation>
    </message>
    <message>
        <source>Amount [BTC]</source>
        <translation>Betrag [BTC]</translation>
    </message>
    <message>
        <source>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Der zu sendende Betrag in BTC. Die Gebühr wird anhand des aktuellen Werts des Bitcoin-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Subtract fee from amount</source>
        <translation>Gebühr vom Betrag abziehen</translation>
    </message>
    <message>
        <source>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</source>
        <translation>Die Gebühr wird vom gesendeten Betrag abgezogen. Der Empfänger erhält weniger Bitcoins, als Sie im Betragsfeld eingeben.</translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation>Bitcoin-Adresse</translation>
    </message>
    <message>
        <source>POCKETCOIN wallets</source>
        <translation>POCKETCOIN-Brieftaschen</translation>
    </message>
    <message>
        <source>Wallet Information</source>
        <translation>Informationen zur Brieftasche</translation>
    </message>
    <message>
        <source>UTXO Wallet</source>
        <translation>UTXO-Brieftasche</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Available PKOINs: </source>
        <translation>Verfügbare PKOINs: </translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Eine neue Adresse erstellen</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Eine neue Brieftasche erstellen</translation>
    </message>
    <message>
        <source>Wallet password (optional)</source>
        <translation>Passwort der Brieftasche (optional)</translation>
    </message>
    <message>
        <source>Enter your current passphrase in this field.</source>
        <translation>Geben Sie Ihre aktuelle Passphrase in dieses Feld ein.</translation>
    </message>
    <message>
        <source>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Verschlüsseln Sie Ihre Brieftasche mit Ihrer neuen Passphrase. Wenn Sie Ihre Passphrase vergessen, verlieren Sie den Zugriff auf Ihre Brieftasche.</translation>
    </message>
    <message>
        <source>Enter old password here</source>
        <translation>Altes Passwort hier eingeben</translation>
    </message>
    <message>
        <source>Enter a new wallet name in this field (required)</source>
        <translation>Geben Sie in diesem Feld einen neuen Namen für die Brieftasche ein (erforderlich)</translation>
    </message>
    <message>
        <source>Enter the name of the new wallet here</source>
        <translation>Geben Sie hier den Namen der neuen Brieftasche ein</translation>
    </message>
    <message>
        <source>Encrypt Wallet</source>
        <translation>Brieftasche verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Verschlüsseln Sie Ihre Brieftasche mit dieser Passphrase. Wenn Sie Ihre Passphrase vergessen, verlieren Sie den Zugriff auf Ihre Brieftasche.</translation>
    </message>
    <message>
        <source>Exchange PKOIN for KVT</source>
        <translation>PKOIN gegen KVT tauschen</translation>
    </message>
    <message>
        <source>Address. Kestrova exchange address. (required)</source>
        <translation>Adresse. Kestrova-Adresse für den Tausch. (erforderlich)</translation>
    </message>
    <message>
        <source>PKOIN available:</source>
        <translation>Verfügbare PKOIN:</translation>
    </message>
    <message>
        <source>Amount [PKOIN]</source>
        <translation>Betrag [PKOIN]</translation>
    </message>
    <message>
        <source>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</source>
        <translation>Betrag. Der zu tauschende Betrag in PKOIN. Die Provision wird anhand des aktuellen Werts des Pocketnet-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>PKOIN fee</source>
        <translation>PKOIN-Gebühr</translation>
    </message>
    <message>
        <source>KVT fee</source>
        <translation>KVT-Gebühr</translation>
    </message>
    <message>
        <source>Send PKOIN</source>
        <translation>PKOIN senden</translation>
    </message>
    <message>
        <source>Pocketcoin address to send. (required)</source>
        <translation>Pocketcoin-Adresse für den Versand. (erforderlich)</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Verfügbar:</translation>
    </message>
    <message>
        <source>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</source>
        <translation>Der zu sendende Betrag in PKOIN. Die Provision wird anhand des aktuellen Werts des Pocketcoin-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Deduct commission from amount</source>
        <translation>Provision vom Betrag abziehen</translation>
    </message>
    <message>
        <source>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</source>
        <translation>Die Provision wird vom gesendeten Betrag abgezogen. Der Empfänger erhält weniger Pocketcoin, als Sie im Betragsfeld eingeben.</translation>
    </message>
    <message>
        <source>Pocketcoin address</source>
        <translation>Pocketcoin-Adresse</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bezahlen</translation>
    </message>
    <message>
        <source> Dump WIF key, dump wallet</source>
        <translation> WIF-Schlüssel exportieren, Brieftasche sichern</translation>
    </message>
    <message>
        <source>Dump WIF and make seed phrase</source>
        <translation>WIF exportieren und Seed-Phrase erstellen</translation>
    </message>
    <message>
        <source>Dump wallet to file wallet.dat</source>
        <translation>Brieftasche in die Datei wallet.dat sichern</translation>
    </message>
    <message>
        <source>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</source>
        <translation>Seien Sie sehr vorsichtig. Falsche Aktionen in diesem Fenster können zum Verlust Ihrer Coins führen. Führen Sie keine Aktion aus, wenn Sie sich nicht sicher sind.</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed-Phrase</translation>
    </message>
    <message>
        <source>WIF key</source>
        <translation>WIF-Schlüssel</translation>
    </message>
    <message>
        <source>Seed phrase -&gt; WIF key</source>
        <translation>Seed-Phrase -&gt; WIF-Schlüssel</translation>
    </message>
    <message>
        <source>Restore address from WIF key</source>
        <translation>Adresse aus WIF-Schlüssel wiederherstellen</translation>
    </message>
    <message>
        <source>Private key is not correct</source>
        <translation>Der private Schlüssel ist nicht korrekt</translation>
    </message>
    <message>
        <source>Address successfully imported! Please wait for the wallet to be rescanned.</source>
        <translation>Adresse erfolgreich importiert! Bitte warten Sie, bis die Brieftasche erneut gescannt wurde.</translation>
    </message>
    <message>
        <source>Wait for the address to be imported.</source>
        <translation>Warten Sie, bis die Adresse importiert ist.</translation>
    </message>
    <message>
        <source>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</source>
        <translation>Technische Arbeiten laufen, die Blockchain wird neu gescannt. Warten Sie kurz und versuchen Sie es erneut. Entschuldigen Sie die Unannehmlichkeiten.</translation>
    </message>
    <message>
        <source>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</source>
        <translation>Sind Sie sich bei diesem Vorgang sicher? Es besteht das Risiko, Coins zu verlieren. Der Vorgang dauert lange. Wenn Sie Ihre Coins nicht innerhalb von 24 Stunden sehen, wenden Sie sich bitte an den Support.</translation>
    </message>
    <message>
        <source>Wallet dump was copied to clipboard and saved </source>
        <translation>Der Brieftaschen-Dump wurde in die Zwischenablage kopiert und gespeichert </translation>
    </message>
    <message>
        <source>Fund in / Withdrawal</source>
        <translation>Einzahlung / Auszahlung</translation>
    </message>
    <message>
        <source>Banking transaction history</source>
        <translation>Verlauf der Banktransaktionen</translation>
    </message>
    <message>
        <source>Buy BITCOIN</source>
        <translation>BITCOIN kaufen</translation>
    </message>
    <message>
        <source>The address to buy Bitcoin. (required)</source>
        <translation>Die Adresse für den Bitcoin-Kauf. (erforderlich)</translation>
    </message>
    <message>
        <source>Buy KESTROVA</source>
        <translation>KESTROVA kaufen</translation>
    </message>
    <message>
        <source>The address to buy Kestrova. (required)</source>
        <translation>Die Adresse für den Kestrova-Kauf. (erforderlich)</translation>
    </message>
    <message>
        <source>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Der zu kaufende Betrag in KVT. Die Gebühr wird anhand des aktuellen Werts des Kestrova-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Withdrawal KVT to IBAN</source>
        <translation>KVT auf IBAN auszahlen</translation>
    </message>
    <message>
        <source>Insert IBAN Your bank account in this field. (required)</source>
        <translation>Geben Sie in dieses Feld die IBAN Ihres Bankkontos ein. (erforderlich)</translation>
    </message>
    <message>
        <source>Amount [USD]</source>
        <translation>Betrag [USD]</translation>
    </message>
    <message>
        <source>0 KVT</source>
        <translation>0 KVT</translation>
    </message>
    <message>
        <source>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Der auszuzahlende Betrag in KVT oder USD. Die Gebühr wird anhand des aktuellen Werts des Kestrova-Netzwerks berechnet.</translation>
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
        <translation>Name des Kontoinhabers: Vor- und Nachname</translation>
    </message>
    <message>
        <source>Amount total</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Amount total + 2.75%</source>
        <translation>Gesamtbetrag + 2,75%</translation>
    </message>
    <message>
        <source>Transferred to recipient</source>
        <translation>An den Empfänger überwiesen</translation>
    </message>
    <message>
        <source>Bitcoin net fee</source>
        <translation>Bitcoin-Netzwerkgebühr</translation>
    </message>
    <message>
        <source>Pocketcoin net fee</source>
        <translation>Pocketcoin-Netzwerkgebühr</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.50 KVT)</source>
        <translation>Bankgebühr 1% (min. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 2.75% (min 0.50 KVT)</source>
        <translation>Bankgebühr 2,75% (min. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 6% (min 0.5 KVT)</source>
        <translation>Bankgebühr 6% (min. 0,5 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.0001 BTC)</source>
        <translation>Bankgebühr 1% (min. 0,0001 BTC)</translation>
    </message>
    <message>
        <source>Bank fee 2.3% (min. 0.03 PKOIN)</source>
        <translation>Bankgebühr 2,3% (min. 0,03 PKOIN)</translation>
    </message>
    <message>
        <source>Transferred from KESTROVA</source>
        <translation>Von KESTROVA überwiesen</translation>
    </message>
    <message>
        <source>Transferred to BITCOIN</source>
        <translation>An BITCOIN überwiesen</translation>
    </message>
    <message>
        <source>Received on BITCOIN</source>
        <translation>Auf BITCOIN erhalten</translation>
    </message>
    <message>
        <source>Transferred to Pocketcoin</source>
        <translation>An Pocketcoin überwiesen</translation>
    </message>
    <message>
        <source>Received on Pocketcoin</source>
        <translation>Auf Pocketcoin erhalten</translation>
    </message>
    <message>
        <source>Transferred from BITCOIN</source>
        <translation>Von BITCOIN überwiesen</translation>
    </message>
    <message>
        <source>Transferred to KESTROVA</source>
        <translation>An KESTROVA überwiesen</translation>
    </message>
    <message>
        <source>Received on KESTROVA</source>
        <translation>Auf KESTROVA erhalten</translation>
    </message>
    <message>
        <source>Transferred from POCKETCOIN</source>
        <translation>Von POCKETCOIN überwiesen</translation>
    </message>
    <message>
        <source>Received by KESTROVA</source>
        <translation>Von KESTROVA empfangen</translation>
    </message>
    <message>
        <source>Enter passphrase, please</source>
        <translation>Bitte Passphrase eingeben</translation>
    </message>
    <message>
        <source>Insufficient funds or insufficient exchange amount.</source>
        <translation>Unzureichendes Guthaben oder zu geringer Tauschbetrag.</translation>
    </message>
    <message>
        <source>Enter required data into the fields...</source>
        <translation>Geben Sie die erforderlichen Daten in die Felder ein...</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Geben Sie den Betrag als Zahl ein.</translation>
    </message>
    <message>
        <source>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</source>
        <translation>Ihre Coins sind auf dem Tauschkonto angekommen, aber die KVT konnten nicht gutgeschrieben werden. Der Support kann die Überweisung sehen.</translation>
    </message>
    <message>
        <source>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</source>
        <translation>Der Tausch ist fehlgeschlagen, und Ihre KVT konnten nicht automatisch zurückgebucht werden. Der Support kann die Überweisung sehen.</translation>
    </message>
    <message>
        <source>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</source>
        <translation>Ihre KVT sind auf dem Tauschkonto angekommen, aber die Banküberweisung blieb ohne Antwort. Der Support kann die Überweisung sehen.</translation>
    </message>
    <message>
        <source>Total PKOIN: </source>
        <translation>Gesamt-PKOIN: </translation>
    </message>
    <message>
        <source>PKOIN pending: </source>
        <translation>PKOIN ausstehend: </translation>
    </message>
    <message>
        <source>You have a new transaction: </source>
        <translation>Sie haben eine neue Transaktion: </translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Verlauf als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history was saved to %1</source>
        <translation>Der Verlauf wurde in %1 gespeichert</translation>
    </message>
    <message>
        <source>The history could not be saved to %1</source>
        <translation>Der Verlauf konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bank fee</source>
        <translation>Bankgebühr</translation>
    </message>
    <message>
        <source>Resulting amount</source>
        <translation>Endbetrag</translation>
    </message>
    <message>
        <source>Payment ID</source>
        <translation>Zahlungs-ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bestätigungen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Sender card</source>
        <translation>Absenderkarte</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Receiving card</source>
        <translation>Empfängerkarte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>A phrase has 24 words; this one has %1.</source>
        <translation>Eine Phrase hat 24 Wörter; diese hat %1.</translation>
    </message>
    <message>
        <source>The word "%1" is not in the BIP39 English word list.</source>
        <translation>Das Wort "%1" steht nicht in der englischen BIP39-Wortliste.</translation>
    </message>
    <message>
        <source>The phrase checksum does not match: a word is wrong or out of place.</source>
        <translation>Die Prüfsumme der Phrase stimmt nicht: Ein Wort ist falsch oder steht an der falschen Stelle.</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Brieftasche löschen</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Delete address</source>
        <translation>Adresse löschen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>This wallet has no unspent outputs.</source>
        <translation>Diese Brieftasche hat keine nicht ausgegebenen Ausgänge.</translation>
    </message>
    <message>
        <source>You already sent this amount to this address on %1. Send it again?</source>
        <translation>Sie haben diesen Betrag bereits am %1 an diese Adresse gesendet. Erneut senden?</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Drop an image with a code here.</source>
        <translation>Ziehen Sie ein Bild mit einem Code hierher.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, und %1 weitere</translation>
    </message>
    <message>
        <source>The site cannot be reached</source>
        <translation>Die Website ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Check the connection to the internet, then try again.</source>
        <translation>Prüfen Sie die Verbindung zum Internet und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Kestrova Bank cannot be reached. Check your connection and try again.</source>
        <translation>Kestrova Bank ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</source>
        <translation>Ihre Zahlung ist eingegangen, aber die Antwort der Bank zur Überweisung von %1 %2 an Sie ist nicht angekommen. Prüfen Sie den Verlauf Ihres %3-Wallets.</translation>
    </message>
    <message>
        <source>You already exchanged this amount on %1. Exchange it again?</source>
        <translation>Sie haben diesen Betrag bereits am %1 umgetauscht. Erneut umtauschen?</translation>
    </message>
    <message>
        <source>You already withdrew this amount on %1. Withdraw it again?</source>
        <translation>Sie haben diesen Betrag bereits am %1 ausgezahlt. Erneut auszahlen?</translation>
    </message>
    <message>
        <source>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Betrag. Der zu tauschende Betrag in BTC. Die Gebühr wird anhand des aktuellen Werts des Bitcoin-Netzwerks berechnet.</translation>
    </message>
    <message>
        <source>Open this link in your web browser? It leaves the bank's site: %1</source>
        <translation>Diesen Link in Ihrem Webbrowser öffnen? Er führt von der Website der Bank weg: %1</translation>
    </message>
    <message>
        <source>A scheduled payment is waiting: %1</source>
        <translation>Eine geplante Zahlung wartet: %1</translation>
    </message>
    <message>
        <source>Waiting for the network fee...</source>
        <translation>Warten auf die Netzwerkgebühr...</translation>
    </message>
    <message>
        <source>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</source>
        <translation>Die Antwort der Bank auf Ihre Überweisung von %1 %2 einschließlich Gebühren ist nicht angekommen; sie kann ausgeführt worden sein oder nicht und sollte %3 %4 bringen. Prüfen Sie den Verlauf Ihres %5-Wallets, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</source>
        <translation>%1 %2 einschließlich Gebühren gingen von Ihrem Wallet an den Umtausch, aber seine Antwort zur Auszahlung von %3 %4 ist nicht angekommen. Prüfen Sie den Verlauf Ihres %5-Wallets, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</source>
        <translation>%1 KVT einschließlich Gebühren gingen von Ihrem Wallet an den Umtausch, aber die Antwort der Bank zur Auszahlung von %2 USD auf Ihr Bankkonto ist nicht angekommen. Prüfen Sie den Verlauf Ihres KVT-Wallets und Ihr Bankkonto, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</source>
        <translation>%1 KVT einschließlich Gebühren gingen von Ihrem Wallet an den Umtausch und die Auszahlung von %2 %3 wurde abgelehnt, aber die Antwort zur Rückbuchung der KVT ist nicht angekommen. Prüfen Sie den Verlauf Ihres KVT-Wallets, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>A payment is still in progress. Quit anyway?</source>
        <translation>Eine Zahlung läuft noch. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Not sent: %1 is no longer signed in.</source>
        <translation>Nicht gesendet: %1 ist nicht mehr angemeldet.</translation>
    </message>
</context>
</TS>
