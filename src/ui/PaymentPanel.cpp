/*
 * Builds a payment panel from a form table and keeps it in step with a PaymentSheet. The
 * constructor creates the widgets under fixed object names; attach then finds them by those names
 * and binds them to the sheet, so it has to run after construction. From there input goes to the
 * sheet, and its viewChanged signal brings the result back through showView, which also refreshes
 * the confirm button. Rows differ between forms, so lookups of optional widgets are checked for
 * null, while the calculation box exists on every panel and is used unchecked.
 */
#include "ui/PaymentPanel.h"

#include "payments/PaymentSheet.h"
#include "payments/Payments.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

PaymentPanel::PaymentPanel(Navigator& navigator, const PaymentForm& form, QWidget* parent)
    : SubPanel(navigator, *form.name, form.title, parent)
{
    for (const PaymentRow& row : form.rows)
        addRow(row);
    // Comes after the rows so that the box lies below them. The stretch that follows takes the
    // spare height and keeps everything at the top.
    addCalculationBox(form);
    rows()->addStretch();
}

// On a form without a WalletList row nothing happens and the list keeps its parent. Otherwise
// adding it to the host's layout makes it a child of the host, which then deletes it along with
// the panel.
void PaymentPanel::setWalletList(QWidget* list, const char* caption)
{
    if (m_walletListHost == nullptr)
        return;
    list->setObjectName(QStringLiteral("ListWallets"));
    texts().name(list, caption);
    m_walletListHost->layout()->addWidget(list);
}

// Searches the whole widget tree below the panel, so labels inside the calculation box are found
// too. Returns null when the form has no such row.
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
        // setWalletList adds to this layout without a check, so it must exist as soon as
        // m_walletListHost is set.
        auto* host = new QVBoxLayout(m_walletListHost);
        host->setContentsMargins(0, 0, 0, 0);
        rows()->addWidget(m_walletListHost);
        break;
    }
    case PaymentRow::Available: {
        auto* line = new QHBoxLayout;
        QLabel* caption = makeLabel(this, name + QStringLiteral("Caption"));
        texts().text(caption, row.text);
        // Long figures wrap rather than widen the panel past the window.
        QLabel* value = makeLabel(this, name, role::Green, true);
        if (row.second != nullptr)
            texts().text(value, row.second);
        line->addWidget(caption);
        line->addWidget(value, 1);
        rows()->addLayout(line);
        break;
    }
    case PaymentRow::Destination: {
        // Captions are named after their field plus "Caption". showView relies on this to hide
        // EditPassphraseCaption together with EditPassphrase.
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
        // Fees are results: showView overwrites this text on each refresh, so anything typed here
        // would be lost.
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

// Creates m_info, m_confirmation and m_confirm, which attach and showView use without null checks;
// a form cannot do without this box.
void PaymentPanel::addCalculationBox(const PaymentForm& form)
{
    m_box = new QFrame(this);
    // The style sheet set in showView selects the frame by this name, so the two must stay equal.
    m_box->setObjectName(QStringLiteral("RectCalculation"));
    setRole(m_box, role::Inner);
    auto* layout = new QVBoxLayout(m_box);
    QLabel* title = makeLabel(m_box, QStringLiteral("LabelCalculationTitle"), role::Black, true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    texts().text(title, "Details of the planned transaction");
    layout->addWidget(title);
    m_info = makeLabel(m_box, QStringLiteral("LabelInfo"), role::Black, true);
    layout->addWidget(m_info);
    // Names run from LabelLine1 to LabelLine followed by kLines. showView looks up each of them
    // and uses the result unchecked, so both loops must cover the same range.
    for (int line = 1; line <= kLines; ++line)
        layout->addWidget(makeLabel(m_box, QStringLiteral("LabelLine%1").arg(line), role::Black, true));
    m_confirmation
        = addCheck(layout, m_box, QStringLiteral("CheckConfirmation"), form.confirmation, role::Black);
    m_confirm = makeButton(m_box, QStringLiteral("ButtonConfirm"));
    texts().text(m_confirm, form.confirmName);
    m_confirm->setVisible(false);
    layout->addWidget(m_confirm);
    rows()->addSpacing(8);
    rows()->addWidget(m_box);
}

// The click handler keeps a reference to payments, which must therefore outlive the panel. The
// member is copied, so the handler does not depend on the form.
PaymentPanel* makePaymentPanel(
    Navigator& navigator, Payments& payments, const PaymentForm& form, QWidget* parent)
{
    auto* panel = new PaymentPanel(navigator, form, parent);
    const Member member = form.member;
    panel->attach(payments.sheet(member), [&payments, member] { payments.confirm(member); });
    return panel;
}

namespace {

// Sets a dynamic property that style rules can select on. Qt does not restyle a widget when such a
// property changes, hence the unpolish and polish; the early return spares that work on refreshes
// that change nothing. A property never set reads as false, so a first call with false does
// nothing.
void mark(QWidget* widget, bool marked)
{
    if (widget == nullptr || widget->property("marked").toBool() == marked)
        return;
    widget->setProperty("marked", marked);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

// Meant to be called once per panel: a second call would connect the signals again, and one click
// would then run both confirm functions. The sheet is kept as a plain pointer and must outlive its
// use here.
void PaymentPanel::attach(PaymentSheet& sheet, std::function<void()> confirm)
{
    m_sheet = &sheet;
    const std::pair<const char*, TextField*> fields[] = {
        { "EditAddress", &sheet.destination },
        { "EditAmount", &sheet.amount },
        { "EditAmountUsd", &sheet.usdAmount },
        { "EditHolder", &sheet.holder },
        { "EditPassphrase", &sheet.passphrase },
        { "EditComment", &sheet.comment },
    };
    for (const auto& [name, field] : fields) {
        // The loop variable hides the member function field, hence the explicit this.
        if (QLineEdit* edit = this->field(name))
            bind(edit, *field);
    }
    // Both boxes feed the one sheet option. No form table has both.
    for (const char* option : { "CheckSenderPays", "CheckSubtractFee" }) {
        if (auto* check = findChild<QCheckBox*>(QLatin1String(option)))
            bind(check, sheet.option);
    }
    bind(m_confirmation, sheet.confirmed);
    if (QLineEdit* amount = field("EditAmount")) {
        // A bar over the amount field shows how much of the balance it uses;
        // a click on it reaches the field.
        m_usageBar = new QWidget(amount);
        m_usageBar->setObjectName(QStringLiteral("RectUsage"));
        m_usageBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_usageBar->setAutoFillBackground(true);
        m_usageBar->hide();
        amount->installEventFilter(this);
        // Gives the sheet a width before the first showView; later widths arrive through
        // eventFilter.
        sheet.fieldWidth = amount->width();
    }
    connect(&sheet, &PaymentSheet::viewChanged, this, &PaymentPanel::showView);
    connect(&sheet.confirmed, &FlagField::changed, this, &PaymentPanel::showConfirm);
    connect(&sheet.inFlight, &FlagField::changed, this, &PaymentPanel::showConfirm);
    // With the panel as context object, the connection ends when the panel is destroyed.
    connect(m_confirm, &QPushButton::clicked, this, [confirm = std::move(confirm)] { confirm(); });
    showView();
}

// Acts only on a resize of the amount field, whose width() is already the new one when the event
// arrives. The width is stored before showView reads the view again. The event is then passed on,
// so the field still handles its own resize.
bool PaymentPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_sheet != nullptr && event->type() == QEvent::Resize && watched == field("EditAmount")) {
        m_sheet->fieldWidth = static_cast<QWidget*>(watched)->width();
        showView();
    }
    return SubPanel::eventFilter(watched, event);
}

// Copies the sheet's current view into the widgets. It can run at any time after attach, since it
// sets each state outright and does not build on the previous one.
void PaymentPanel::showView()
{
    const CalculatorView& view = m_sheet->view();
    if (QLineEdit* fee = field("EditFee"))
        fee->setText(view.fee);
    if (QLineEdit* coinFee = field("EditFeeCoin"))
        coinFee->setText(view.coinFee);
    m_info->setText(view.info);
    m_info->setVisible(!view.info.isEmpty());
    for (int line = 0; line < kLines; ++line) {
        // Indexes start at 0 and names at 1: view.lines[0] goes to LabelLine1. An empty line is
        // hidden so that it takes no space in the box.
        QLabel* label = findChild<QLabel*>(QStringLiteral("LabelLine%1").arg(line + 1));
        label->setText(view.lines[line]);
        label->setVisible(!view.lines[line].isEmpty());
    }
    // QLabel derives from QFrame, so a rule for plain QFrame would colour the labels in the box as
    // well; the object name limits it to the frame.
    m_box->setStyleSheet(QStringLiteral("QFrame#RectCalculation { background-color: %1; }")
                             .arg(QColor(view.box).name(QColor::HexArgb)));
    mark(field("EditAddress"), view.destinationMarker);
    mark(field("EditAmount"), view.amountMarker);
    mark(field("EditPassphrase"), view.passphraseMarker);
    mark(field("EditHolder"), view.holderMarker);
    mark(m_confirmation, view.confirmationMarker);
    if (QLineEdit* passphrase = field("EditPassphrase")) {
        // A wallet without a passphrase asks for none.
        const bool asked = view.passphraseRowHeight > 0;
        passphrase->setVisible(asked);
        if (QLabel* caption = label("EditPassphraseCaption"))
            caption->setVisible(asked);
    }
    if (m_usageBar != nullptr) {
        const QWidget* amount = m_usageBar->parentWidget();
        // Keeps the bar inside the field: with a field 200 wide, a barWidth of 260 gives 200, and
        // -5 gives 0, which hides the bar. The bar takes the bottom 3 pixels, so in a field 30
        // high it starts at 27.
        const int width = qBound(0, view.barWidth, amount->width());
        m_usageBar->setGeometry(0, amount->height() - 3, width, 3);
        QPalette palette = m_usageBar->palette();
        palette.setColor(QPalette::Window, QColor(view.bar));
        m_usageBar->setPalette(palette);
        m_usageBar->setVisible(width > 0);
    }
    m_confirmation->setVisible(view.checkBoxVisible);
    showConfirm();
}

// Visibility and enabling are separate: a running flow leaves the button in view but greyed out. A
// tick left over from an earlier calculation is not enough to show it, because the view must offer
// the check box as well.
void PaymentPanel::showConfirm()
{
    // Shown for a valid calculation that the user checked; taken while its flow runs.
    const bool shown = m_sheet->view().checkBoxVisible && m_sheet->confirmed.value();
    m_confirm->setVisible(shown);
    m_confirm->setEnabled(!m_sheet->inFlight.value());
}

} // namespace kestrova
