/*
 * Holds the table of the interface's English texts and looks up their translations. The table and
 * the lookup are joined only by the text itself: tr() passes the English string to Qt and does not
 * consult the table, while isKnown() consults the table and does not translate. The table thus
 * serves the translation tools and checks, and a text missing from it still reaches the screen, in
 * English if no translator has it. For a translation to be found, the context, the English text
 * and any disambiguation must agree between the entry, the translation file and the calling code.
 */
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QSet>

#include <cstring>

namespace kestrova::texts {

namespace {

// Every interface text, grouped by the view that shows it. Each entry is
// written out so the translation tools find it; QT_TRANSLATE_NOOP3 adds the
// disambiguation of a text that differs by place.
const Entry kEntries[] = {
    // Log-in panel
    { QT_TRANSLATE_NOOP("Kestrova", "Registration") },
    { QT_TRANSLATE_NOOP("Kestrova", "Forgot your password?") },
    { QT_TRANSLATE_NOOP("Kestrova", "Password") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your e-mail") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your name") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your email") },
    { QT_TRANSLATE_NOOP("Kestrova", "Name") },
    { QT_TRANSLATE_NOOP("Kestrova", "Password again") },
    { QT_TRANSLATE_NOOP("Kestrova", "E-mail") },
    { QT_TRANSLATE_NOOP("Kestrova", "Sign in") },
    { QT_TRANSLATE_NOOP("Kestrova", "Show or hide the password") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the correct password ...") },
    { QT_TRANSLATE_NOOP("Kestrova", "The username or password entered is incorrect.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Passwords do not match.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the correct E-mail.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Do you really want to get a new password?") },
    { QT_TRANSLATE_NOOP("Kestrova", "Signed out after %1 minutes without activity.") },
    // Welcome panel, toolbar and overlays
    { QT_TRANSLATE_NOOP("Kestrova", "Continue") },
    { QT_TRANSLATE_NOOP("Kestrova", "Menu") },
    { QT_TRANSLATE_NOOP("Kestrova", "Refresh") },
    { QT_TRANSLATE_NOOP("Kestrova", "Please wait") },
    { QT_TRANSLATE_NOOP("Kestrova", "Message") },
    { QT_TRANSLATE_NOOP("Kestrova", "OK") },
    { QT_TRANSLATE_NOOP("Kestrova", "Cancel") },
    { QT_TRANSLATE_NOOP("Kestrova", "Close message") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "Kestrova Bank cannot be reached. Check your connection and try again.") },
    // Side menu
    { QT_TRANSLATE_NOOP("Kestrova", "Fund in | Withdrawal") },
    { QT_TRANSLATE_NOOP("Kestrova", "Settings") },
    { QT_TRANSLATE_NOOP("Kestrova", "Instruction") },
    { QT_TRANSLATE_NOOP("Kestrova", "Public contract (offer)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Privacy policy") },
    { QT_TRANSLATE_NOOP("Kestrova", "Write an e-mail to the support service") },
    { QT_TRANSLATE_NOOP("Kestrova", "Call to the support service") },
    { QT_TRANSLATE_NOOP("Kestrova", "Video instruction") },
    { QT_TRANSLATE_NOOP("Kestrova", "Dark theme") },
    { QT_TRANSLATE_NOOP("Kestrova", "Light theme") },
    { QT_TRANSLATE_NOOP("Kestrova", "Top control panel") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bottom control panel") },
    { QT_TRANSLATE_NOOP("Kestrova", "The menu on the left") },
    { QT_TRANSLATE_NOOP("Kestrova", "The menu on the right") },
    { QT_TRANSLATE_NOOP("Kestrova", "Theme") },
    { QT_TRANSLATE_NOOP("Kestrova", "Control panel position") },
    { QT_TRANSLATE_NOOP("Kestrova", "Menu side") },
    { QT_TRANSLATE_NOOP("Kestrova", "Update is available") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exit") },
    { QT_TRANSLATE_NOOP("Kestrova", "Close menu") },
    { QT_TRANSLATE_NOOP("Kestrova", "Do you really want to exit the application?") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "The call will be charged according to the rates for your operator’s outgoing calls.") },
    // Settings panel
    { QT_TRANSLATE_NOOP("Kestrova", "Enter username") },
    { QT_TRANSLATE_NOOP("Kestrova", "IBAN account holder name (optional)") },
    { QT_TRANSLATE_NOOP("Kestrova", "IBAN bank account number (optional)") },
    { QT_TRANSLATE_NOOP("Kestrova", "New password") },
    { QT_TRANSLATE_NOOP("Kestrova", "New password again") },
    { QT_TRANSLATE_NOOP("Kestrova", "Email") },
    { QT_TRANSLATE_NOOP("Kestrova", "Username") },
    { QT_TRANSLATE_NOOP("Kestrova", "IBAN Owner Name") },
    { QT_TRANSLATE_NOOP("Kestrova", "IBAN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Apply") },
    { QT_TRANSLATE_NOOP("Kestrova", "Delete account") },
    { QT_TRANSLATE_NOOP("Kestrova", "Do you really want to delete an account?") },
    // Buttons shared by the panels (accessible names)
    { QT_TRANSLATE_NOOP("Kestrova", "Close") },
    { QT_TRANSLATE_NOOP("Kestrova", "Back") },
    { QT_TRANSLATE_NOOP("Kestrova", "Confirm") },
    { QT_TRANSLATE_NOOP("Kestrova", "Add") },
    { QT_TRANSLATE_NOOP("Kestrova", "Edit") },
    { QT_TRANSLATE_NOOP("Kestrova", "Delete") },
    { QT_TRANSLATE_NOOP("Kestrova", "Copy") },
    { QT_TRANSLATE_NOOP("Kestrova", "Show QR code") },
    { QT_TRANSLATE_NOOP("Kestrova", "Keys") },
    { QT_TRANSLATE_NOOP("Kestrova", "Send") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exchange") },
    { QT_TRANSLATE_NOOP("Kestrova", "Address type") },
    // KVT panel
    { QT_TRANSLATE_NOOP("Kestrova", "KESTROVA wallets") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet addresses") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet list") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet transactions") },
    { QT_TRANSLATE_NOOP("Kestrova", "Available : ") },
    { QT_TRANSLATE_NOOP("Kestrova", "Find with label") },
    { QT_TRANSLATE_NOOP("Kestrova", "There are no transactions in this period.") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "You have no one wallet. Use the \"Create Wallet (+)\" button to create a wallet.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "You don`t have any address in your wallet. Use the \"Create Address\" button to create an "
        "address.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Are you sure you want to delete the wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Are you sure you want to delete the address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Payment ID: ") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee ") },
    // Wallet and address sub-panels
    { QT_TRANSLATE_NOOP("Kestrova", "Create new address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter address label (optional)") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "label, optional, default=\"\". The label name for the address to be linked to. It can also be set "
        "to the empty string “” to represent the default label. The label does not need to exist, it will be "
        "created if there is no label by the given name.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Create new wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet name (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet passphrase (optional)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter wallet name here...") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter wallet passphrase") },
    { QT_TRANSLATE_NOOP("Kestrova", "Change wallet passphrase") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the current passphrase in this field.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your "
        "wallet.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter old passphrase here") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter new passphrase in this field") },
    { QT_TRANSLATE_NOOP("Kestrova", "Edit wallet name") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the new name of wallet in this field (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter new wallet name here") },
    { QT_TRANSLATE_NOOP("Kestrova", "Encrypt wallet") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to "
        "your wallet.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter passphrase here") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transactions date range") },
    { QT_TRANSLATE_NOOP("Kestrova", "From") },
    { QT_TRANSLATE_NOOP("Kestrova", "To") },
    // Send and exchange sub-panels
    { QT_TRANSLATE_NOOP("Kestrova", "Send KVT") },
    { QT_TRANSLATE_NOOP("Kestrova", "The kestrova address to send to. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Available :") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount [KVT]") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee [KVT]") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova "
        "network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter wallet passphrase.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter comment to this transaction.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Comission paid by sender.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Checked - commission paid by the sender. Unchecked - commission paid by the recipient") },
    { QT_TRANSLATE_NOOP("Kestrova", "Details of the planned transaction") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "I have checked the calculation of the transaction and agree with its execution.") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "I have checked the calculation of the transaction and agree with its execution") },
    { QT_TRANSLATE_NOOP("Kestrova", "I have checked the calculation of the transaction and agree with it.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Kestrova address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "Passphrase") },
    { QT_TRANSLATE_NOOP("Kestrova", "Comment") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exchange KVT to BTC") },
    { QT_TRANSLATE_NOOP("Kestrova", "The bitcoin address to exchange. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "KVT available :") },
    { QT_TRANSLATE_NOOP("Kestrova", "BTC available for purchase :") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee [BTC]") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the "
        "kestrova network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee BTC") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee KVT") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exchange KVT for PKOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Address. Pocketcoin address for exchange. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "KVT available:") },
    { QT_TRANSLATE_NOOP("Kestrova", "PKOIN available for purchase:") },
    { QT_TRANSLATE_NOOP("Kestrova", "Fee [PKOIN]") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount in KVT to exchange.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your wallet passphrase.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter a comment for this transaction.") },
    // QR panels
    { QT_TRANSLATE_NOOP("Kestrova", "QR code of address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Scan QR code") },
    { QT_TRANSLATE_NOOP("Kestrova", "Scan Status") },
    { QT_TRANSLATE_NOOP("Kestrova", "This payment link needs %1, which this wallet does not support.") },
    { QT_TRANSLATE_NOOP("Kestrova", "The amount of this payment link is not a number: %1") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.") },
    { QT_TRANSLATE_NOOP("Kestrova", "No code was found in this image.") },
    { QT_TRANSLATE_NOOP("Kestrova", "This image cannot be read.") },
    { QT_TRANSLATE_NOOP("Kestrova", "No camera was found. Open an image file with the code instead.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Open image file") },
    // Links from outside: the command line and later starts
    { QT_TRANSLATE_NOOP("Kestrova", "This is not a payment or address link: %1") },
    { QT_TRANSLATE_NOOP("Kestrova", "The links handed over are too long.") },
    { QT_TRANSLATE_NOOP("Kestrova", "What was handed over is not a list of links.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Kestrova Bank Wallet, the desktop client of Kestrova Bank.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Show this help.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Show the version.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running "
        "takes them.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Try \"%1 --help\" for the options.") },
    { QT_TRANSLATE_NOOP("Kestrova", "The links are too long to hand over.") },
    { QT_TRANSLATE_NOOP("Kestrova", "The running client did not take the links.") },
    // Bitcoin and Pocketcoin panels
    { QT_TRANSLATE_NOOP("Kestrova", "BITCOIN wallets") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet UTXO") },
    { QT_TRANSLATE_NOOP("Kestrova", "Count") },
    { QT_TRANSLATE_NOOP("Kestrova", "Skip") },
    { QT_TRANSLATE_NOOP("Kestrova", "BTC available : ") },
    { QT_TRANSLATE_NOOP("Kestrova", "BTC pending : ") },
    { QT_TRANSLATE_NOOP("Kestrova", "BTC total : ") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Address type. The best choice is \"bech32\" or \"p2sh-segwit\". The worst choice is \"legacy\", it "
        "designed for old bitcoin wallets.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exchange BTC to KVT") },
    { QT_TRANSLATE_NOOP("Kestrova", "Address. The Kestrova address to exchange. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "BTC available :") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the "
        "bitcoin network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Send BTC") },
    { QT_TRANSLATE_NOOP("Kestrova", "The Bitcoin address to send to. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount [BTC]") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The amount in BTC to send. The fee is calculated based on the current value of the bitcoin "
        "network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Subtract fee from amount") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than "
        "you enter in the amount field.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bitcoin address") },
    { QT_TRANSLATE_NOOP("Kestrova", "POCKETCOIN wallets") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet Information") },
    { QT_TRANSLATE_NOOP("Kestrova", "UTXO Wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Counter") },
    { QT_TRANSLATE_NOOP("Kestrova", "Available PKOINs: ") },
    { QT_TRANSLATE_NOOP("Kestrova", "Create a new address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Create a new wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet password (optional)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your current passphrase in this field.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access "
        "to your wallet.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter old password here") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter a new wallet name in this field (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the name of the new wallet here") },
    { QT_TRANSLATE_NOOP("Kestrova", "Encrypt Wallet") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to "
        "your wallet.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Exchange PKOIN for KVT") },
    { QT_TRANSLATE_NOOP("Kestrova", "Address. Kestrova exchange address. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "PKOIN available:") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount [PKOIN]") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of "
        "the pocketnet network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "PKOIN fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "KVT fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "Send PKOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Pocketcoin address to send. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Available:") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin "
        "network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Deduct commission from amount") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than "
        "you enter in the amount field.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Pocketcoin address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Pay") },
    // Key panels
    { QT_TRANSLATE_NOOP("Kestrova", " Dump WIF key, dump wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Dump WIF and make seed phrase") },
    { QT_TRANSLATE_NOOP("Kestrova", "Dump wallet to file wallet.dat") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take "
        "any action unless you are sure of it.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Seed phrase") },
    { QT_TRANSLATE_NOOP("Kestrova", "WIF key") },
    { QT_TRANSLATE_NOOP("Kestrova", "Seed phrase -> WIF key") },
    { QT_TRANSLATE_NOOP("Kestrova", "Restore address from WIF key") },
    { QT_TRANSLATE_NOOP("Kestrova", "Private key is not correct") },
    { QT_TRANSLATE_NOOP("Kestrova", "A phrase has 24 words; this one has %1.") },
    { QT_TRANSLATE_NOOP("Kestrova", "The word \"%1\" is not in the BIP39 English word list.") },
    { QT_TRANSLATE_NOOP("Kestrova", "The phrase checksum does not match: a word is wrong or out of place.") },
    { QT_TRANSLATE_NOOP(
        "Kestrova", "Address successfully imported! Please wait for the wallet to be rescanned.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wait for the address to be imported.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the "
        "inconvenience.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Are you sure about the operation? There is a risk of lost coins. The operation will take a long "
        "time. If you do not see your coins within 24 hours, please contact support.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Wallet dump was copied to clipboard and saved ") },
    // Fiat panel
    { QT_TRANSLATE_NOOP("Kestrova", "Fund in / Withdrawal") },
    { QT_TRANSLATE_NOOP("Kestrova", "Banking transaction history") },
    { QT_TRANSLATE_NOOP("Kestrova", "Buy BITCOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "The address to buy Bitcoin. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Buy KESTROVA") },
    { QT_TRANSLATE_NOOP("Kestrova", "The address to buy Kestrova. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The amount in KVT to buy. The fee is calculated based on the current value of the kestrova "
        "network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Withdrawal KVT to IBAN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Insert IBAN Your bank account in this field. (required)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount [USD]") },
    { QT_TRANSLATE_NOOP("Kestrova", "0 KVT") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the "
        "kestrova network.") },
    { QT_TRANSLATE_NOOP("Kestrova", "KVT") },
    { QT_TRANSLATE_NOOP("Kestrova", "USD") },
    { QT_TRANSLATE_NOOP("Kestrova", "Account holder's name: first name and last name") },
    // Calculation boxes
    { QT_TRANSLATE_NOOP("Kestrova", "Amount total") },
    { QT_TRANSLATE_NOOP("Kestrova", "Amount total + 2.75%") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred to recipient") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bitcoin net fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "Pocketcoin net fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee 1% (min 0.50 KVT)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee 2.75% (min 0.50 KVT)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee 6% (min 0.5 KVT)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee 1% (min 0.0001 BTC)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee 2.3% (min. 0.03 PKOIN)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred from KESTROVA") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred to BITCOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Received on BITCOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred to Pocketcoin") },
    { QT_TRANSLATE_NOOP("Kestrova", "Received on Pocketcoin") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred from BITCOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred to KESTROVA") },
    { QT_TRANSLATE_NOOP("Kestrova", "Received on KESTROVA") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transferred from POCKETCOIN") },
    { QT_TRANSLATE_NOOP("Kestrova", "Received by KESTROVA") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter passphrase, please") },
    { QT_TRANSLATE_NOOP("Kestrova", "Insufficient funds or insufficient exchange amount.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter required data into the fields...") },
    { QT_TRANSLATE_NOOP("Kestrova", "Successfully!") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the amount as a number.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Your coins reached the exchange account, but the KVT could not be delivered. Support can see the "
        "transfer.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The exchange failed and your KVT could not be returned automatically. Support can see the "
        "transfer.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the "
        "transfer.") },
    // Balances
    { QT_TRANSLATE_NOOP("Kestrova", "Total PKOIN: ") },
    { QT_TRANSLATE_NOOP("Kestrova", "PKOIN pending: ") },
    // Notifications
    { QT_TRANSLATE_NOOP("Kestrova", "You have a new transaction: ") },
    // History export
    { QT_TRANSLATE_NOOP("Kestrova", "Save history as CSV") },
    { QT_TRANSLATE_NOOP("Kestrova", "CSV files (*.csv)") },
    { QT_TRANSLATE_NOOP("Kestrova", "The history was saved to %1") },
    { QT_TRANSLATE_NOOP("Kestrova", "The history could not be saved to %1") },
    { QT_TRANSLATE_NOOP("Kestrova", "Date") },
    { QT_TRANSLATE_NOOP("Kestrova", "Address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bank fee") },
    { QT_TRANSLATE_NOOP("Kestrova", "Resulting amount") },
    { QT_TRANSLATE_NOOP("Kestrova", "Payment ID") },
    { QT_TRANSLATE_NOOP("Kestrova", "Transaction ID") },
    { QT_TRANSLATE_NOOP("Kestrova", "Confirmations") },
    { QT_TRANSLATE_NOOP("Kestrova", "Label") },
    { QT_TRANSLATE_NOOP("Kestrova", "Sender card") },
    { QT_TRANSLATE_NOOP("Kestrova", "Bot") },
    { QT_TRANSLATE_NOOP("Kestrova", "Receiving card") },
    { QT_TRANSLATE_NOOP("Kestrova", "Description") },
    // Lists
    { QT_TRANSLATE_NOOP("Kestrova", "Delete wallet") },
    { QT_TRANSLATE_NOOP("Kestrova", "Copy address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Delete address") },
    { QT_TRANSLATE_NOOP("Kestrova", "Search") },
    { QT_TRANSLATE_NOOP("Kestrova", "This wallet has no unspent outputs.") },
    { QT_TRANSLATE_NOOP("Kestrova", "You already sent this amount to this address on %1. Send it again?") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 "
        "wallet's history.") },
    { QT_TRANSLATE_NOOP("Kestrova", "You already exchanged this amount on %1. Exchange it again?") },
    { QT_TRANSLATE_NOOP("Kestrova", "You already withdrew this amount on %1. Withdraw it again?") },
    { QT_TRANSLATE_NOOP("Kestrova", "Paste image") },
    { QT_TRANSLATE_NOOP("Kestrova", "Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)") },
    { QT_TRANSLATE_NOOP("Kestrova", "Drop an image with a code here.") },
    { QT_TRANSLATE_NOOP("Kestrova", ", and %1 more") },
    { QT_TRANSLATE_NOOP("Kestrova", "The site cannot be reached") },
    { QT_TRANSLATE_NOOP("Kestrova", "Check the connection to the internet, then try again.") },
    { QT_TRANSLATE_NOOP("Kestrova", "Try again") },
    { QT_TRANSLATE_NOOP("Kestrova", "Open this link in your web browser? It leaves the bank's site: %1") },
    { QT_TRANSLATE_NOOP("Kestrova", "A scheduled payment is waiting: %1") },
    { QT_TRANSLATE_NOOP("Kestrova", "Waiting for the network fee...") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not "
        "have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did "
        "not arrive. Check your %5 wallet's history before you try again.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal "
        "of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank "
        "account before you try again.") },
    { QT_TRANSLATE_NOOP("Kestrova",
        "%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but "
        "the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try "
        "again.") },
    { QT_TRANSLATE_NOOP("Kestrova", "A payment is still in progress. Quit anyway?") },
    { QT_TRANSLATE_NOOP("Kestrova", "Not sent: %1 is no longer signed in.") },
};

} // namespace

// Gives other code the whole table to walk through, for instance to compare it with a translation
// file. The array has internal linkage, so code outside cannot name it and needs this function to
// list it. Entries come in the order they are written, grouped by view and not sorted, so a caller
// must not search them by halves. The texts are the English forms; a caller that wants one in the
// current language has to pass it to tr().
std::span<const Entry> entries()
{
    // The span takes its length from the array, so an entry added to the table is included with no
    // count to update. It copies nothing and owns nothing: it points at an array with static
    // storage, which is why it may be returned and kept after this function ends. Its elements are
    // const, so callers can read the table but not change it.
    return kEntries;
}

// Translates at the moment of the call. The result is an ordinary string that does not follow a
// later change of language, so a view that stays open across such a change has to ask again for
// each of its texts. Places such as %1 come back unfilled, and the caller fills them with
// QString::arg after the translation. Filling them first would make a string that no translation
// file contains, and the lookup would fall back to English.
QString tr(const char* english)
{
    // The translation tools read source code and cannot see what the variable `english` will hold,
    // so this call gives them nothing to collect; the literals in the table do that. The context
    // passed here has to equal the one written in the entries, because Qt looks up a text within
    // its context. If no installed translator has the text, Qt returns the source text itself,
    // read as UTF-8. That matters for entries with characters outside ASCII, such as the curly
    // apostrophe in "operator’s", so this source must stay in UTF-8.
    return QCoreApplication::translate(kContext, english);
}

// For one English word that needs two translations, such as a label that is a noun in one place
// and a verb in another. The disambiguation is never shown to the user; it only takes part in the
// lookup. It must be spelled as in the table's entry, since that is where the translation tools
// take it from. An entry for such a text is written with QT_TRANSLATE_NOOP3, with the
// disambiguation as its third argument.
QString tr(const char* english, const char* disambiguation)
{
    // No count is passed, so Qt does no plural handling here: %n would stay in the text as it is.
    // A text that holds a number, such as "Signed out after %1 minutes without activity.",
    // therefore has a single form per language, whatever the number is. Numbered places also let a
    // translation change the order of the values: in "%1 %2, fees included, left your wallet for
    // the exchange, ..." a translator may put %3 before %1, and the caller's arguments still land
    // in the right places.
    return QCoreApplication::translate(kContext, english, disambiguation);
}

// Answers for the exact pair of English text and disambiguation. Letter case, spaces and final
// punctuation all count: the table holds "Available : ", "Available :" and "Available:" as three
// texts, and "Encrypt wallet" beside "Encrypt Wallet". Correcting the wording at only one end, the
// table or the calling code, therefore breaks the match. `english` must point to a zero-terminated
// string, because it is handed to strcmp; `disambiguation` may be null, which means the text has
// none.
bool isKnown(const char* english, const char* disambiguation)
{
    // Goes through the table from the top and stops at the first match, so a text near the end, or
    // one that is not listed, costs a comparison with nearly every entry or with all of them.
    // There is no index to keep up to date when entries are added, and the order of the entries
    // does not affect the answer. tr() does not come through here, so drawing the interface does
    // not pay for this search.
    for (const Entry& entry : kEntries) {
        // Compares the characters, not the pointers: the same literal written in two source files
        // may have two addresses. The comparison goes byte by byte, so a straight apostrophe does
        // not match a curly one. A different English text moves on to the next entry, and so does
        // an equal one whose disambiguation fails the test below, because the same English may be
        // listed again further down for another place.
        if (std::strcmp(entry.english, english) != 0)
            continue;
        // The first line asks whether both sides have a disambiguation or both lack one; the
        // second compares them only when both exist, so strcmp never gets a null here. Null with
        // null matches. Null with "menu" fails on the first line. "menu" with "button" passes the
        // first line and fails in strcmp. An empty string is not null, so a request with "" does
        // not match an entry that has no disambiguation.
        if ((entry.disambiguation == nullptr) == (disambiguation == nullptr)
            && (disambiguation == nullptr || std::strcmp(entry.disambiguation, disambiguation) == 0))
            return true;
    }
    // Reached when the English text is not in the table, and also when it is there but only with
    // another disambiguation; the answer does not tell the two apart. It has no effect on tr(),
    // which will still return something to show. A false here means that the translation tools do
    // not get this exact pair from the table, so a new text needs its own entry under the view
    // that shows it.
    return false;
}

} // namespace kestrova::texts
