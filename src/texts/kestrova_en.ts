<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Kestrova</name>
    <message>
        <source>Registration</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <translation>Enter your e-mail</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Enter your email</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Password again</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Show or hide the password</translation>
    </message>
    <message>
        <source>Enter the correct password ...</source>
        <translation>Enter the correct password ...</translation>
    </message>
    <message>
        <source>The username or password entered is incorrect.</source>
        <translation>The username or password entered is incorrect.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>Enter the correct E-mail.</source>
        <translation>Enter the correct E-mail.</translation>
    </message>
    <message>
        <source>Do you really want to get a new password?</source>
        <translation>Do you really want to get a new password?</translation>
    </message>
    <message>
        <source>Signed out after %1 minutes without activity.</source>
        <translation>Signed out after %1 minutes without activity.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Close message</translation>
    </message>
    <message>
        <source>Fund in | Withdrawal</source>
        <translation>Fund in | Withdrawal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Public contract (offer)</source>
        <translation>Public contract (offer)</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Write an e-mail to the support service</source>
        <translation>Write an e-mail to the support service</translation>
    </message>
    <message>
        <source>Call to the support service</source>
        <translation>Call to the support service</translation>
    </message>
    <message>
        <source>Video instruction</source>
        <translation>Video instruction</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dark theme</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Light theme</translation>
    </message>
    <message>
        <source>Top control panel</source>
        <translation>Top control panel</translation>
    </message>
    <message>
        <source>Bottom control panel</source>
        <translation>Bottom control panel</translation>
    </message>
    <message>
        <source>The menu on the left</source>
        <translation>The menu on the left</translation>
    </message>
    <message>
        <source>The menu on the right</source>
        <translation>The menu on the right</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Control panel position</source>
        <translation>Control panel position</translation>
    </message>
    <message>
        <source>Menu side</source>
        <translation>Menu side</translation>
    </message>
    <message>
        <source>Update is available</source>
        <translation>Update is available</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>Close menu</translation>
    </message>
    <message>
        <source>Do you really want to exit the application?</source>
        <translation>Do you really want to exit the application?</translation>
    </message>
    <message>
        <source>The call will be charged according to the rates for your operator’s outgoing calls.</source>
        <translation>The call will be charged according to the rates for your operator’s outgoing calls.</translation>
    </message>
    <message>
        <source>Enter username</source>
        <translation>Enter username</translation>
    </message>
    <message>
        <source>IBAN account holder name (optional)</source>
        <translation>IBAN account holder name (optional)</translation>
    </message>
    <message>
        <source>IBAN bank account number (optional)</source>
        <translation>IBAN bank account number (optional)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>New password again</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>IBAN Owner Name</source>
        <translation>IBAN Owner Name</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Do you really want to delete an account?</source>
        <translation>Do you really want to delete an account?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Show QR code</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Address type</translation>
    </message>
    <message>
        <source>KESTROVA wallets</source>
        <translation>KESTROVA wallets</translation>
    </message>
    <message>
        <source>Wallet addresses</source>
        <translation>Wallet addresses</translation>
    </message>
    <message>
        <source>Wallet list</source>
        <translation>Wallet list</translation>
    </message>
    <message>
        <source>Wallet transactions</source>
        <translation>Wallet transactions</translation>
    </message>
    <message>
        <source>Available : </source>
        <translation>Available : </translation>
    </message>
    <message>
        <source>Find with label</source>
        <translation>Find with label</translation>
    </message>
    <message>
        <source>There are no transactions in this period.</source>
        <translation>There are no transactions in this period.</translation>
    </message>
    <message>
        <source>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</source>
        <translation>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</translation>
    </message>
    <message>
        <source>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</source>
        <translation>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the wallet</source>
        <translation>Are you sure you want to delete the wallet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the address</source>
        <translation>Are you sure you want to delete the address</translation>
    </message>
    <message>
        <source>Payment ID: </source>
        <translation>Payment ID: </translation>
    </message>
    <message>
        <source>Bank fee </source>
        <translation>Bank fee </translation>
    </message>
    <message>
        <source>Create new address</source>
        <translation>Create new address</translation>
    </message>
    <message>
        <source>Enter address label (optional)</source>
        <translation>Enter address label (optional)</translation>
    </message>
    <message>
        <source>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</source>
        <translation>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Create new wallet</translation>
    </message>
    <message>
        <source>Wallet name (required)</source>
        <translation>Wallet name (required)</translation>
    </message>
    <message>
        <source>Wallet passphrase (optional)</source>
        <translation>Wallet passphrase (optional)</translation>
    </message>
    <message>
        <source>Enter wallet name here...</source>
        <translation>Enter wallet name here...</translation>
    </message>
    <message>
        <source>Enter wallet passphrase</source>
        <translation>Enter wallet passphrase</translation>
    </message>
    <message>
        <source>Change wallet passphrase</source>
        <translation>Change wallet passphrase</translation>
    </message>
    <message>
        <source>Enter the current passphrase in this field.</source>
        <translation>Enter the current passphrase in this field.</translation>
    </message>
    <message>
        <source>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</translation>
    </message>
    <message>
        <source>Enter old passphrase here</source>
        <translation>Enter old passphrase here</translation>
    </message>
    <message>
        <source>Enter new passphrase in this field</source>
        <translation>Enter new passphrase in this field</translation>
    </message>
    <message>
        <source>Edit wallet name</source>
        <translation>Edit wallet name</translation>
    </message>
    <message>
        <source>Enter the new name of wallet in this field (required)</source>
        <translation>Enter the new name of wallet in this field (required)</translation>
    </message>
    <message>
        <source>Enter new wallet name here</source>
        <translation>Enter new wallet name here</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Encrypt wallet</translation>
    </message>
    <message>
        <source>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</translation>
    </message>
    <message>
        <source>Enter passphrase here</source>
        <translation>Enter passphrase here</translation>
    </message>
    <message>
        <source>Transactions date range</source>
        <translation>Transactions date range</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Send KVT</source>
        <translation>Send KVT</translation>
    </message>
    <message>
        <source>The kestrova address to send to. (required)</source>
        <translation>The kestrova address to send to. (required)</translation>
    </message>
    <message>
        <source>Available :</source>
        <translation>Available :</translation>
    </message>
    <message>
        <source>Amount [KVT]</source>
        <translation>Amount [KVT]</translation>
    </message>
    <message>
        <source>Fee [KVT]</source>
        <translation>Fee [KVT]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</translation>
    </message>
    <message>
        <source>Enter wallet passphrase.</source>
        <translation>Enter wallet passphrase.</translation>
    </message>
    <message>
        <source>Enter comment to this transaction.</source>
        <translation>Enter comment to this transaction.</translation>
    </message>
    <message>
        <source>Comission paid by sender.</source>
        <translation>Comission paid by sender.</translation>
    </message>
    <message>
        <source>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</source>
        <translation>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</translation>
    </message>
    <message>
        <source>Details of the planned transaction</source>
        <translation>Details of the planned transaction</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution.</source>
        <translation>I have checked the calculation of the transaction and agree with its execution.</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution</source>
        <translation>I have checked the calculation of the transaction and agree with its execution</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with it.</source>
        <translation>I have checked the calculation of the transaction and agree with it.</translation>
    </message>
    <message>
        <source>Kestrova address</source>
        <translation>Kestrova address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Exchange KVT to BTC</source>
        <translation>Exchange KVT to BTC</translation>
    </message>
    <message>
        <source>The bitcoin address to exchange. (required)</source>
        <translation>The bitcoin address to exchange. (required)</translation>
    </message>
    <message>
        <source>KVT available :</source>
        <translation>KVT available :</translation>
    </message>
    <message>
        <source>BTC available for purchase :</source>
        <translation>BTC available for purchase :</translation>
    </message>
    <message>
        <source>Fee [BTC]</source>
        <translation>Fee [BTC]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</translation>
    </message>
    <message>
        <source>Fee BTC</source>
        <translation>Fee BTC</translation>
    </message>
    <message>
        <source>Fee KVT</source>
        <translation>Fee KVT</translation>
    </message>
    <message>
        <source>Exchange KVT for PKOIN</source>
        <translation>Exchange KVT for PKOIN</translation>
    </message>
    <message>
        <source>Address. Pocketcoin address for exchange. (required)</source>
        <translation>Address. Pocketcoin address for exchange. (required)</translation>
    </message>
    <message>
        <source>KVT available:</source>
        <translation>KVT available:</translation>
    </message>
    <message>
        <source>PKOIN available for purchase:</source>
        <translation>PKOIN available for purchase:</translation>
    </message>
    <message>
        <source>Fee [PKOIN]</source>
        <translation>Fee [PKOIN]</translation>
    </message>
    <message>
        <source>Amount in KVT to exchange.</source>
        <translation>Amount in KVT to exchange.</translation>
    </message>
    <message>
        <source>Enter your wallet passphrase.</source>
        <translation>Enter your wallet passphrase.</translation>
    </message>
    <message>
        <source>Enter a comment for this transaction.</source>
        <translation>Enter a comment for this transaction.</translation>
    </message>
    <message>
        <source>QR code of address</source>
        <translation>QR code of address</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Scan QR code</translation>
    </message>
    <message>
        <source>Scan Status</source>
        <translation>Scan Status</translation>
    </message>
    <message>
        <source>This payment link needs %1, which this wallet does not support.</source>
        <translation>This payment link needs %1, which this wallet does not support.</translation>
    </message>
    <message>
        <source>The amount of this payment link is not a number: %1</source>
        <translation>The amount of this payment link is not a number: %1</translation>
    </message>
    <message>
        <source>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</source>
        <translation>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</translation>
    </message>
    <message>
        <source>No code was found in this image.</source>
        <translation>No code was found in this image.</translation>
    </message>
    <message>
        <source>This image cannot be read.</source>
        <translation>This image cannot be read.</translation>
    </message>
    <message>
        <source>No camera was found. Open an image file with the code instead.</source>
        <translation>No camera was found. Open an image file with the code instead.</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Open image file</translation>
    </message>
    <message>
        <source>This is not a payment or address link: %1</source>
        <translation>This is not a payment or address link: %1</translation>
    </message>
    <message>
        <source>The links handed over are too long.</source>
        <translation>The links handed over are too long.</translation>
    </message>
    <message>
        <source>What was handed over is not a list of links.</source>
        <translation>What was handed over is not a list of links.</translation>
    </message>
    <message>
        <source>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</source>
        <translation>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</source>
        <translation>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the options.</source>
        <translation>Try "%1 --help" for the options.</translation>
    </message>
    <message>
        <source>The links are too long to hand over.</source>
        <translation>The links are too long to hand over.</translation>
    </message>
    <message>
        <source>The running client did not take the links.</source>
        <translation>The running client did not take the links.</translation>
    </message>
    <message>
        <source>BITCOIN wallets</source>
        <translation>BITCOIN wallets</translation>
    </message>
    <message>
        <source>Wallet UTXO</source>
        <translation>Wallet UTXO</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>BTC available : </source>
        <translation>BTC available : </translation>
    </message>
    <message>
        <source>BTC pending : </source>
        <translation>BTC pending : </translation>
    </message>
    <message>
        <source>BTC total : </source>
        <translation>BTC total : </translation>
    </message>
    <message>
        <source>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</source>
        <translation>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</translation>
    </message>
    <message>
        <source>Exchange BTC to KVT</source>
        <translation>Exchange BTC to KVT</translation>
    </message>
    <message>
        <source>Address. The Kestrova address to exchange. (required)</source>
        <translation>Address. The Kestrova address to exchange. (required)</translation>
    </message>
    <message>
        <source>BTC available :</source>
        <translation>BTC available :</translation>
    </message>
    <message>
        <source>Send BTC</source>
        <translation>Send BTC</translation>
    </message>
    <message>
        <source>The Bitcoin address to send to. (required)</source>
        <translation>The Bitcoin address to send to. (required)</translation>
    </message>
    <message>
        <source>Amount [BTC]</source>
        <translation>Amount [BTC]</translation>
    </message>
    <message>
        <source>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</translation>
    </message>
    <message>
        <source>Subtract fee from amount</source>
        <translation>Subtract fee from amount</translation>
    </message>
    <message>
        <source>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</source>
        <translation>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation>Bitcoin address</translation>
    </message>
    <message>
        <source>POCKETCOIN wallets</source>
        <translation>POCKETCOIN wallets</translation>
    </message>
    <message>
        <source>Wallet Information</source>
        <translation>Wallet Information</translation>
    </message>
    <message>
        <source>UTXO Wallet</source>
        <translation>UTXO Wallet</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Available PKOINs: </source>
        <translation>Available PKOINs: </translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Create a new address</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Create a new wallet</translation>
    </message>
    <message>
        <source>Wallet password (optional)</source>
        <translation>Wallet password (optional)</translation>
    </message>
    <message>
        <source>Enter your current passphrase in this field.</source>
        <translation>Enter your current passphrase in this field.</translation>
    </message>
    <message>
        <source>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</translation>
    </message>
    <message>
        <source>Enter old password here</source>
        <translation>Enter old password here</translation>
    </message>
    <message>
        <source>Enter a new wallet name in this field (required)</source>
        <translation>Enter a new wallet name in this field (required)</translation>
    </message>
    <message>
        <source>Enter the name of the new wallet here</source>
        <translation>Enter the name of the new wallet here</translation>
    </message>
    <message>
        <source>Encrypt Wallet</source>
        <translation>Encrypt Wallet</translation>
    </message>
    <message>
        <source>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</translation>
    </message>
    <message>
        <source>Exchange PKOIN for KVT</source>
        <translation>Exchange PKOIN for KVT</translation>
    </message>
    <message>
        <source>Address. Kestrova exchange address. (required)</source>
        <translation>Address. Kestrova exchange address. (required)</translation>
    </message>
    <message>
        <source>PKOIN available:</source>
        <translation>PKOIN available:</translation>
    </message>
    <message>
        <source>Amount [PKOIN]</source>
        <translation>Amount [PKOIN]</translation>
    </message>
    <message>
        <source>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</source>
        <translation>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</translation>
    </message>
    <message>
        <source>PKOIN fee</source>
        <translation>PKOIN fee</translation>
    </message>
    <message>
        <source>KVT fee</source>
        <translation>KVT fee</translation>
    </message>
    <message>
        <source>Send PKOIN</source>
        <translation>Send PKOIN</translation>
    </message>
    <message>
        <source>Pocketcoin address to send. (required)</source>
        <translation>Pocketcoin address to send. (required)</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Available:</translation>
    </message>
    <message>
        <source>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</source>
        <translation>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</translation>
    </message>
    <message>
        <source>Deduct commission from amount</source>
        <translation>Deduct commission from amount</translation>
    </message>
    <message>
        <source>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</source>
        <translation>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</translation>
    </message>
    <message>
        <source>Pocketcoin address</source>
        <translation>Pocketcoin address</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source> Dump WIF key, dump wallet</source>
        <translation> Dump WIF key, dump wallet</translation>
    </message>
    <message>
        <source>Dump WIF and make seed phrase</source>
        <translation>Dump WIF and make seed phrase</translation>
    </message>
    <message>
        <source>Dump wallet to file wallet.dat</source>
        <translation>Dump wallet to file wallet.dat</translation>
    </message>
    <message>
        <source>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</source>
        <translation>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed phrase</translation>
    </message>
    <message>
        <source>WIF key</source>
        <translation>WIF key</translation>
    </message>
    <message>
        <source>Seed phrase -&gt; WIF key</source>
        <translation>Seed phrase -&gt; WIF key</translation>
    </message>
    <message>
        <source>Restore address from WIF key</source>
        <translation>Restore address from WIF key</translation>
    </message>
    <message>
        <source>Private key is not correct</source>
        <translation>Private key is not correct</translation>
    </message>
    <message>
        <source>Address successfully imported! Please wait for the wallet to be rescanned.</source>
        <translation>Address successfully imported! Please wait for the wallet to be rescanned.</translation>
    </message>
    <message>
        <source>Wait for the address to be imported.</source>
        <translation>Wait for the address to be imported.</translation>
    </message>
    <message>
        <source>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</source>
        <translation>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</translation>
    </message>
    <message>
        <source>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</source>
        <translation>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</translation>
    </message>
    <message>
        <source>Wallet dump was copied to clipboard and saved </source>
        <translation>Wallet dump was copied to clipboard and saved </translation>
    </message>
    <message>
        <source>Fund in / Withdrawal</source>
        <translation>Fund in / Withdrawal</translation>
    </message>
    <message>
        <source>Banking transaction history</source>
        <translation>Banking transaction history</translation>
    </message>
    <message>
        <source>Buy BITCOIN</source>
        <translation>Buy BITCOIN</translation>
    </message>
    <message>
        <source>The address to buy Bitcoin. (required)</source>
        <translation>The address to buy Bitcoin. (required)</translation>
    </message>
    <message>
        <source>Buy KESTROVA</source>
        <translation>Buy KESTROVA</translation>
    </message>
    <message>
        <source>The address to buy Kestrova. (required)</source>
        <translation>The address to buy Kestrova. (required)</translation>
    </message>
    <message>
        <source>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</translation>
    </message>
    <message>
        <source>Withdrawal KVT to IBAN</source>
        <translation>Withdrawal KVT to IBAN</translation>
    </message>
    <message>
        <source>Insert IBAN Your bank account in this field. (required)</source>
        <translation>Insert IBAN Your bank account in this field. (required)</translation>
    </message>
    <message>
        <source>Amount [USD]</source>
        <translation>Amount [USD]</translation>
    </message>
    <message>
        <source>0 KVT</source>
        <translation>0 KVT</translation>
    </message>
    <message>
        <source>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</translation>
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
        <translation>Account holder's name: first name and last name</translation>
    </message>
    <message>
        <source>Amount total</source>
        <translation>Amount total</translation>
    </message>
    <message>
        <source>Amount total + 2.75%</source>
        <translation>Amount total + 2.75%</translation>
    </message>
    <message>
        <source>Transferred to recipient</source>
        <translation>Transferred to recipient</translation>
    </message>
    <message>
        <source>Bitcoin net fee</source>
        <translation>Bitcoin net fee</translation>
    </message>
    <message>
        <source>Pocketcoin net fee</source>
        <translation>Pocketcoin net fee</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.50 KVT)</source>
        <translation>Bank fee 1% (min 0.50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 2.75% (min 0.50 KVT)</source>
        <translation>Bank fee 2.75% (min 0.50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 6% (min 0.5 KVT)</source>
        <translation>Bank fee 6% (min 0.5 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.0001 BTC)</source>
        <translation>Bank fee 1% (min 0.0001 BTC)</translation>
    </message>
    <message>
        <source>Bank fee 2.3% (min. 0.03 PKOIN)</source>
        <translation>Bank fee 2.3% (min. 0.03 PKOIN)</translation>
    </message>
    <message>
        <source>Transferred from KESTROVA</source>
        <translation>Transferred from KESTROVA</translation>
    </message>
    <message>
        <source>Transferred to BITCOIN</source>
        <translation>Transferred to BITCOIN</translation>
    </message>
    <message>
        <source>Received on BITCOIN</source>
        <translation>Received on BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to Pocketcoin</source>
        <translation>Transferred to Pocketcoin</translation>
    </message>
    <message>
        <source>Received on Pocketcoin</source>
        <translation>Received on Pocketcoin</translation>
    </message>
    <message>
        <source>Transferred from BITCOIN</source>
        <translation>Transferred from BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to KESTROVA</source>
        <translation>Transferred to KESTROVA</translation>
    </message>
    <message>
        <source>Received on KESTROVA</source>
        <translation>Received on KESTROVA</translation>
    </message>
    <message>
        <source>Transferred from POCKETCOIN</source>
        <translation>Transferred from POCKETCOIN</translation>
    </message>
    <message>
        <source>Received by KESTROVA</source>
        <translation>Received by KESTROVA</translation>
    </message>
    <message>
        <source>Enter passphrase, please</source>
        <translation>Enter passphrase, please</translation>
    </message>
    <message>
        <source>Insufficient funds or insufficient exchange amount.</source>
        <translation>Insufficient funds or insufficient exchange amount.</translation>
    </message>
    <message>
        <source>Enter required data into the fields...</source>
        <translation>Enter required data into the fields...</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Successfully!</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Enter the amount as a number.</translation>
    </message>
    <message>
        <source>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</source>
        <translation>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</translation>
    </message>
    <message>
        <source>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</source>
        <translation>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</translation>
    </message>
    <message>
        <source>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</source>
        <translation>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</translation>
    </message>
    <message>
        <source>Total PKOIN: </source>
        <translation>Total PKOIN: </translation>
    </message>
    <message>
        <source>PKOIN pending: </source>
        <translation>PKOIN pending: </translation>
    </message>
    <message>
        <source>You have a new transaction: </source>
        <translation>You have a new transaction: </translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Save history as CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>The history was saved to %1</source>
        <translation>The history was saved to %1</translation>
    </message>
    <message>
        <source>The history could not be saved to %1</source>
        <translation>The history could not be saved to %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bank fee</source>
        <translation>Bank fee</translation>
    </message>
    <message>
        <source>Resulting amount</source>
        <translation>Resulting amount</translation>
    </message>
    <message>
        <source>Payment ID</source>
        <translation>Payment ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaction ID</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Sender card</source>
        <translation>Sender card</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Receiving card</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>A phrase has 24 words; this one has %1.</source>
        <translation>A phrase has 24 words; this one has %1.</translation>
    </message>
    <message>
        <source>The word "%1" is not in the BIP39 English word list.</source>
        <translation>The word "%1" is not in the BIP39 English word list.</translation>
    </message>
    <message>
        <source>The phrase checksum does not match: a word is wrong or out of place.</source>
        <translation>The phrase checksum does not match: a word is wrong or out of place.</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Delete wallet</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>Delete address</source>
        <translation>Delete address</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>This wallet has no unspent outputs.</source>
        <translation>This wallet has no unspent outputs.</translation>
    </message>
    <message>
        <source>You already sent this amount to this address on %1. Send it again?</source>
        <translation>You already sent this amount to this address on %1. Send it again?</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Drop an image with a code here.</source>
        <translation>Drop an image with a code here.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, and %1 more</translation>
    </message>
    <message>
        <source>The site cannot be reached</source>
        <translation>The site cannot be reached</translation>
    </message>
    <message>
        <source>Check the connection to the internet, then try again.</source>
        <translation>Check the connection to the internet, then try again.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Kestrova Bank cannot be reached. Check your connection and try again.</source>
        <translation>Kestrova Bank cannot be reached. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</source>
        <translation>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</translation>
    </message>
    <message>
        <source>You already exchanged this amount on %1. Exchange it again?</source>
        <translation>You already exchanged this amount on %1. Exchange it again?</translation>
    </message>
    <message>
        <source>You already withdrew this amount on %1. Withdraw it again?</source>
        <translation>You already withdrew this amount on %1. Withdraw it again?</translation>
    </message>
    <message>
        <source>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</translation>
    </message>
    <message>
        <source>Open this link in your web browser? It leaves the bank's site: %1</source>
        <translation>Open this link in your web browser? It leaves the bank's site: %1</translation>
    </message>
    <message>
        <source>A scheduled payment is waiting: %1</source>
        <translation>A scheduled payment is waiting: %1</translation>
    </message>
    <message>
        <source>Waiting for the network fee...</source>
        <translation>Waiting for the network fee...</translation>
    </message>
    <message>
        <source>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</source>
        <translation>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</translation>
    </message>
    <message>
        <source>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</source>
        <translation>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</source>
        <translation>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</source>
        <translation>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</translation>
    </message>
    <message>
        <source>A payment is still in progress. Quit anyway?</source>
        <translation>A payment is still in progress. Quit anyway?</translation>
    </message>
    <message>
        <source>Not sent: %1 is no longer signed in.</source>
        <translation>Not sent: %1 is no longer signed in.</translation>
    </message>
</context>
</TS>
