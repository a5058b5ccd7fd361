#pragma once

#include "payments/Calculator.h"
#include "ui/SubPanel.h"

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace kestrova {

class Payments;
class PaymentSheet;

// One row of a payment sub-panel, in the order shown.
struct PaymentRow {
    enum Kind {
        WalletList, // a wallet list with its caption
        Available, // caption and the amount the wallet or the service has
        Destination, // caption, prompt; with a scan button
        Amount, // caption, prompt
        Fee, // caption, prompt; read-only, written by the calculator
        Field, // caption (may be null), prompt
        Passphrase, // caption, prompt; masked
        Check, // text, tooltip
        Hint, // text
    };
    Kind kind;
    const char* text;
    const char* second = nullptr;
    const char* objectName = nullptr;
    bool checked = false;
};

struct PaymentForm {
    Member member;
    const QString* name;
    const char* title;
    std::vector<PaymentRow> rows;
    // The confirmation check box of the calculation box.
    const char* confirmation;
    const char* confirmName = "Confirm";
};

// The send, exchange, withdrawal and purchase sub-panels: their fields and the
// calculation box (its lines, the confirmation check box and the confirm
// button, shown only while the box is checked). The payment calculators fill
// the box and the fee fields.
class PaymentPanel : public SubPanel {
    Q_OBJECT
public:
    PaymentPanel(Navigator& navigator, const PaymentForm& form, QWidget* parent = nullptr);

    static constexpr int kLines = 6;
    QLineEdit* field(const char* objectName) const;
    QLabel* label(const char* objectName) const;
    // Places the wallet list of the paying coin in the panel's wallet list row.
    void setWalletList(QWidget* list, const char* caption = "Wallet list");
    QWidget* calculationBox() const { return m_box; }
    QCheckBox* confirmation() const { return m_confirmation; }
    QPushButton* confirmButton() const { return m_confirm; }
    QWidget* usageBar() const { return m_usageBar; }

    // Binds the fields to the panel's sheet, shows what its calculator
    // computes and hands the confirm button's press to `confirm`.
    void attach(PaymentSheet& sheet, std::function<void()> confirm);

signals:
    void scanRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow(const PaymentRow& row);
    void addCalculationBox(const PaymentForm& form);
    void showView();
    void showConfirm();

    QWidget* m_walletListHost = nullptr;
    QWidget* m_box = nullptr;
    QCheckBox* m_confirmation = nullptr;
    QPushButton* m_confirm = nullptr;
    QLabel* m_info = nullptr;
    QWidget* m_usageBar = nullptr;
    PaymentSheet* m_sheet = nullptr;
};

// A payment sub-panel attached to its sheet of the payments.
PaymentPanel* makePaymentPanel(
    Navigator& navigator, Payments& payments, const PaymentForm& form, QWidget* parent);

// The descriptions of every payment sub-panel.
namespace payment {
const PaymentForm& sendKvt();
const PaymentForm& exchangeKvtToBtc();
const PaymentForm& exchangeKvtToPkoin();
const PaymentForm& sendBtc();
const PaymentForm& exchangeBtcToKvt();
const PaymentForm& sendPkoin();
const PaymentForm& exchangePkoinToKvt();
const PaymentForm& buyKvt();
const PaymentForm& buyBtc();
const PaymentForm& withdrawal();
} // namespace payment

} // namespace kestrova
