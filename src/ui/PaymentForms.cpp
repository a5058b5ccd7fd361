/*
 * Describes the payment forms as constant tables from which PaymentPanel builds its rows. An
 * accessor hands out a form holding its Member, view name, title, ordered rows, confirmation
 * sentence and, where given, the confirm button's text. The panel adds the rows in table order,
 * and makePaymentPanel uses the Member to choose the sheet the widgets are tied to. The link
 * between a row and its data is the object name alone: attach and showView look up names such as
 * EditAmount or EditFee, so a name changed here must change there too.
 */
#include "navigation/Views.h"
#include "ui/PaymentPanel.h"

namespace kestrova::payment {

namespace {

using R = PaymentRow;

// The forms store pointers to these sentences, which works because the arrays last as long as the
// program. addCalculationBox uses the chosen one as the caption of CheckConfirmation.
constexpr char kExecution[]
    = "I have checked the calculation of the transaction and agree with its execution.";
// Differs from kExecution only in lacking the final full stop. The two purchase forms and the
// withdrawal show this one.
constexpr char kExecutionShort[]
    = "I have checked the calculation of the transaction and agree with its execution";
// The wording of the three forms that have PKOIN on either side.
constexpr char kAgree[] = "I have checked the calculation of the transaction and agree with it.";

} // namespace

// The form is built on the first call and the same object is returned after that, so the reference
// stays valid until the program ends. The other accessors work the same way.
const PaymentForm& sendKvt()
{
    // What a row's second text becomes depends on its kind: the prompt of an edit, the starting
    // value of an Available label, the tip of a Check; addRow ignores it for a Hint. The closing
    // true on CheckSenderPays is the state addRow gives the box before attach binds it.
    // EditComment has a null first text, so it gets no caption and the prompt alone says what to
    // enter.
    static const PaymentForm form { Member::KvtSend, &view::SendKvt, "Send KVT",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "Available :", nullptr, "LabelAvailable" },
            { R::Destination, "The kestrova address to send to. (required)", "Kestrova address",
                "EditAddress" },
            { R::Amount, "Amount [KVT]", "Amount", "EditAmount" },
            { R::Fee, "Fee [KVT]", "Fee", "EditFee" },
            { R::Hint,
                "Amount. The amount in KVT to send. The fee is calculated based on the current value of the "
                "kestrova network.",
                nullptr, "LabelAmountHint" },
            { R::Check, "Comission paid by sender.",
                "Checked - commission paid by the sender. Unchecked - commission paid by the recipient",
                "CheckSenderPays", true },
            { R::Passphrase, "Enter wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecution };
    return form;
}

// An exchange shows two balances and two fees, so rows of the same kind need different object
// names. findChild returns a single match, and a repeated name would leave one of the two widgets
// out of reach.
const PaymentForm& exchangeKvtToBtc()
{
    // showView writes view.fee into EditFee and view.coinFee into EditFeeCoin. Here the first is
    // the KVT fee and the second the BTC fee.
    static const PaymentForm form { Member::KvtToBtc, &view::ExchangeKvtToBtc, "Exchange KVT to BTC",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "KVT available :", nullptr, "LabelAvailable" },
            { R::Available, "BTC available for purchase :", nullptr, "LabelAvailableService" },
            { R::Destination, "The bitcoin address to exchange. (required)", "Bitcoin address",
                "EditAddress" },
            { R::Amount, "Amount [KVT]", "Amount", "EditAmount" },
            { R::Fee, "Fee [KVT]", "Fee", "EditFee" },
            { R::Fee, "Fee [BTC]", "Fee BTC", "EditFeeCoin" },
            { R::Hint,
                "Amount. The amount in KVT to exchange. The fee is calculated based on the current value of "
                "the "
                "kestrova network.",
                nullptr, "LabelAmountHint" },
            { R::Passphrase, "Enter wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecution };
    return form;
}

// Has the same row kinds and object names as the KVT to BTC form, so attach and showView treat
// both alike; the texts, the Member and the confirmation sentence differ.
const PaymentForm& exchangeKvtToPkoin()
{
    static const PaymentForm form { Member::KvtToPkoin, &view::ExchangeKvtToPkoin, "Exchange KVT for PKOIN",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "KVT available:", nullptr, "LabelAvailable" },
            { R::Available, "PKOIN available for purchase:", nullptr, "LabelAvailableService" },
            { R::Destination, "Address. Pocketcoin address for exchange. (required)", "Pocketcoin address",
                "EditAddress" },
            { R::Amount, "Amount [KVT]", "Amount", "EditAmount" },
            { R::Fee, "Fee [KVT]", "Fee", "EditFee" },
            { R::Fee, "Fee [PKOIN]", "Fee", "EditFeeCoin" },
            { R::Hint, "Amount in KVT to exchange.", nullptr, "LabelAmountHint" },
            { R::Passphrase, "Enter your wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter a comment for this transaction.", "EditComment" },
        },
        kAgree };
    return form;
}

// With a single currency there is one fee row, and EditFee carries the BTC fee here. The meaning
// of EditFee thus depends on the form: in the exchanges it is the KVT side.
const PaymentForm& sendBtc()
{
    // CheckSubtractFee takes the place of CheckSenderPays. attach binds either name to the same
    // sheet option, so a form should carry just one of them. The comment field has a caption here,
    // since its first text is set.
    static const PaymentForm form { Member::BtcSend, &view::SendBtc, "Send BTC",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "Available :", nullptr, "LabelAvailable" },
            { R::Destination, "The Bitcoin address to send to. (required)", "Bitcoin address",
                "EditAddress" },
            { R::Amount, "Amount [BTC]", "Amount", "EditAmount" },
            { R::Fee, "Fee [BTC]", "Fee", "EditFee" },
            { R::Hint,
                "The amount in BTC to send. The fee is calculated based on the current value of the bitcoin "
                "network.",
                nullptr, "LabelAmountHint" },
            { R::Check, "Subtract fee from amount",
                "The fee will be deducted from the amount being sent. The recipient will receive less "
                "bitcoins "
                "than you enter in the amount field.",
                "CheckSubtractFee" },
            { R::Passphrase, "Enter wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, "Enter comment to this transaction.", "Comment", "EditComment" },
        },
        kExecution };
    return form;
}

// The fee rows come in the reverse order of the KVT to BTC form, yet the names keep their meaning:
// EditFeeCoin is still the BTC fee and EditFee the KVT fee. Swapping the names to match the order
// would show each fee under the other's caption.
const PaymentForm& exchangeBtcToKvt()
{
    static const PaymentForm form { Member::BtcToKvt, &view::ExchangeBtcToKvt, "Exchange BTC to KVT",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "BTC available :", nullptr, "LabelAvailable" },
            { R::Destination, "Address. The Kestrova address to exchange. (required)", "Kestrova address",
                "EditAddress" },
            { R::Amount, "Amount [BTC]", "Amount", "EditAmount" },
            { R::Fee, "Fee [BTC]", "Fee BTC", "EditFeeCoin" },
            { R::Fee, "Fee [KVT]", "Fee KVT", "EditFee" },
            { R::Hint,
                "Amount. The amount in BTC to exchange. The fee is calculated based on the current value of "
                "the "
                "bitcoin network.",
                nullptr, "LabelAmountHint" },
            { R::Passphrase, "Enter wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecution };
    return form;
}

// Built like the BTC send form, with the fee option under the same object name, so no code in the
// panel needs to know which coin is sent.
const PaymentForm& sendPkoin()
{
    // The last value, "Pay", becomes the text of ButtonConfirm. The other forms leave it out and
    // take the default of PaymentForm.
    static const PaymentForm form { Member::PkoinSend, &view::SendPkoin, "Send PKOIN",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "Available:", nullptr, "LabelAvailable" },
            { R::Destination, "Pocketcoin address to send. (required)", "Pocketcoin address", "EditAddress" },
            { R::Amount, "Amount [PKOIN]", "Amount", "EditAmount" },
            { R::Fee, "Fee [PKOIN]", "Fee", "EditFee" },
            { R::Hint,
                "Amount in PKOIN to send. The commission is calculated based on the current value of the "
                "pocketcoin network.",
                nullptr, "LabelAmountHint" },
            { R::Check, "Deduct commission from amount",
                "Commission will be deducted from the amount sent. The recipient will receive less "
                "pocketcoin "
                "than you enter in the amount field.",
                "CheckSubtractFee" },
            { R::Passphrase, "Enter your wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, "Enter a comment for this transaction.", "Comment", "EditComment" },
        },
        kAgree, "Pay" };
    return form;
}

// As in the BTC to KVT form, the coin's fee row stands above the KVT one, and there is no
// LabelAvailableService row for the currency received.
const PaymentForm& exchangePkoinToKvt()
{
    static const PaymentForm form { Member::PkoinToKvt, &view::ExchangePkoinToKvt, "Exchange PKOIN for KVT",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "PKOIN available:", nullptr, "LabelAvailable" },
            { R::Destination, "Address. Kestrova exchange address. (required)", "Kestrova address",
                "EditAddress" },
            { R::Amount, "Amount [PKOIN]", "Amount", "EditAmount" },
            { R::Fee, "Fee [PKOIN]", "PKOIN fee", "EditFeeCoin" },
            { R::Fee, "Fee [KVT]", "KVT fee", "EditFee" },
            { R::Hint,
                "Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current "
                "value of the pocketnet network.",
                nullptr, "LabelAmountHint" },
            { R::Passphrase, "Enter your wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter a comment for this transaction.", "EditComment" },
        },
        kAgree };
    return form;
}

// A purchase spends from no wallet of the user, so the table has no wallet list, balance or
// passphrase row. The panel copes with the gaps: setWalletList returns at once, attach skips names
// it cannot find, and mark accepts a null widget.
const PaymentForm& buyKvt()
{
    static const PaymentForm form { Member::KvtPurchase, &view::BuyKvt, "Buy KESTROVA",
        {
            { R::Destination, "The address to buy Kestrova. (required)", "Kestrova address", "EditAddress" },
            { R::Amount, "Amount [KVT]", "Amount", "EditAmount" },
            { R::Fee, "Fee [KVT]", "Fee", "EditFee" },
            { R::Hint,
                "The amount in KVT to buy. The fee is calculated based on the current value of the kestrova "
                "network.",
                nullptr, "LabelAmountHint" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecutionShort };
    return form;
}

// The one balance row uses LabelAvailableService, the name the exchanges give to the amount on
// offer, and not LabelAvailable. Code that looks for LabelAvailable gets null on this form.
const PaymentForm& buyBtc()
{
    static const PaymentForm form { Member::BtcPurchase, &view::BuyBtc, "Buy BITCOIN",
        {
            { R::Available, "BTC available :", nullptr, "LabelAvailableService" },
            { R::Destination, "The address to buy Bitcoin. (required)", "Bitcoin address", "EditAddress" },
            { R::Amount, "Amount [BTC]", "Amount", "EditAmount" },
            { R::Fee, "Fee [BTC]", "Fee", "EditFee" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecutionShort };
    return form;
}

// The IBAN goes in under EditAddress, so it shares the destination binding and the destination
// marker with the address forms, and its row gets the scan button as well.
const PaymentForm& withdrawal()
{
    // EditHolder and EditAmountUsd occur in this form alone and are bound to the sheet's holder
    // and usdAmount. Of the two amounts, the KVT one is named EditAmount, so it is the field that
    // carries the usage bar. LabelAvailable starts as "0 KVT", where the other forms pass null and
    // addRow sets no value text.
    static const PaymentForm form { Member::Withdrawal, &view::Withdrawal, "Withdrawal KVT to IBAN",
        {
            { R::WalletList, "Wallet list" },
            { R::Available, "KVT available :", "0 KVT", "LabelAvailable" },
            { R::Destination, "Insert IBAN Your bank account in this field. (required)", "IBAN",
                "EditAddress" },
            { R::Field, "Account holder's name: first name and last name", "IBAN Owner Name", "EditHolder" },
            { R::Amount, "Amount [KVT]", "KVT", "EditAmount" },
            { R::Amount, "Amount [USD]", "USD", "EditAmountUsd" },
            { R::Fee, "Fee [KVT]", "Fee", "EditFee" },
            { R::Hint,
                "The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of "
                "the "
                "kestrova network.",
                nullptr, "LabelAmountHint" },
            { R::Passphrase, "Enter wallet passphrase.", "Passphrase", "EditPassphrase" },
            { R::Field, nullptr, "Enter comment to this transaction.", "EditComment" },
        },
        kExecutionShort };
    return form;
}

} // namespace kestrova::payment
