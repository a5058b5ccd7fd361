#include "ui/PaymentPanel.h"

#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

PaymentPanel::PaymentPanel(Navigator& navigator, const PaymentForm& form, QWidget* parent)
    : SubPanel(navigator, *form.name, form.title, parent)
{
    for (const PaymentRow& row : form.rows)
        addRow(row);
    addCalculationBox(form);
    rows()->addStretch();
}

void PaymentPanel::setWalletList(QWidget* list, const char* caption)
{
    if (m_walletListHost == nullptr)
        return;
    list->setObjectName(QStringLiteral("ListWallets"));
    texts().name(list, caption);
    m_walletListHost->layout()->addWidget(list);
}

QLabel* PaymentPanel::label(const char* objectName) const
{
    return findChild<QLabel*>(QLatin1String(objectName));
}

QLineEdit* PaymentPanel::field(const char* objectName) const
{
    return findChild<QLineEdit*>(QLatin1String(objectName));
}

void PaymentPanel::addRow(const PaymentRow& row)
{
    const QString name = row.objectName ? QLatin1String(row.objectName) : QString();
    switch (row.kind) {
    case PaymentRow::WalletList: {
        addCaption(QStringLiteral("LabelWalletList"), row.text);
        // The wallet list itself is the ledger's; it is placed here by setWalletList.
        m_walletListHost = new QWidget(this);
        m_walletListHost->setObjectName(QStringLiteral("ListWalletsHost"));
        m_walletListHost->setFixedHeight(130);
        auto* host = new QVBoxLayout(m_walletListHost);
        host->setContentsMargins(0, 0, 0, 0);
        rows()->addWidget(m_walletListHost);
        break;
    }
    case PaymentRow::Available: {
        auto* line = new QHBoxLayout;
        QLabel* caption = makeLabel(this, name + QStringLiteral("Caption"));
        texts().text(caption, row.text);
        QLabel* value = makeLabel(this, name, role::Green);
        if (row.second != nullptr)
            texts().text(value, row.second);
        line->addWidget(caption);
        line->addWidget(value, 1);
        rows()->addLayout(line);
        break;
    }
    case PaymentRow::Destination: {
        addCaption(name + QStringLiteral("Caption"), row.text);
        auto* line = new QHBoxLayout;
        QLineEdit* edit = makeEdit(this, name);
        texts().prompt(edit, row.second);
        QToolButton* scan = makeGlyphButton(this, QStringLiteral("ButtonScan"), QStringLiteral("\u229E"));
        texts().name(scan, "Scan QR code");
        connect(scan, &QToolButton::clicked, this, &PaymentPanel::scanRequested);
        line->addWidget(edit, 1);
        line->addWidget(scan);
        rows()->addLayout(line);
        break;
    }
    case PaymentRow::Amount:
        addCaption(name + QStringLiteral("Caption"), row.text);
        addField(name, row.second);
        break;
    case PaymentRow::Fee: {
        addCaption(name + QStringLiteral("Caption"), row.text);
        QLineEdit* fee = addField(name, row.second);
        fee->setReadOnly(true);
        setRole(fee, role::Secondary);
        break;
    }
    case PaymentRow::Field:
        if (row.text != nullptr)
            addCaption(name + QStringLiteral("Caption"), row.text);
        addField(name, row.second);
        break;
    case PaymentRow::Passphrase:
        addCaption(name + QStringLiteral("Caption"), row.text);
        addField(name, row.second, true);
        break;
    case PaymentRow::Check: {
        QCheckBox* check = addCheck(rows(), this, name, row.text);
        check->setChecked(row.checked);
        if (row.second != nullptr)
            texts().tip(check, row.second);
        break;
    }
    case PaymentRow::Hint:
        addHint(name, row.text);
        break;
    }
}

void PaymentPanel::addCalculationBox(const PaymentForm& form)
{
    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("RectCalculation"));
    setRole(m_box, role::Inner);
    auto* layout = new QVBoxLayout(m_box);
    QLabel* title = makeLabel(m_box, QStringLiteral("LabelCalculationTitle"), role::Black, true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    texts().text(title, "Details of the planned transaction");
    layout->addWidget(title);
    for (int line = 1; line <= kLines; ++line)
        layout->addWidget(makeLabel(m_box, QStringLiteral("LabelLine%1").arg(line), role::Black, true));
    m_confirmation = addCheck(layout, m_box, QStringLiteral("CheckConfirmation"), form.confirmation, role::Black);
    m_confirm = makeButton(m_box, QStringLiteral("ButtonConfirm"));
    texts().text(m_confirm, form.confirmName);
    m_confirm->setVisible(false);
    connect(m_confirmation, &QCheckBox::toggled, m_confirm, &QWidget::setVisible);
    layout->addWidget(m_confirm);
    rows()->addSpacing(8);
    rows()->addWidget(m_box);
}

} // namespace kestrova
