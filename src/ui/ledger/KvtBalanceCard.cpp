/*
 * Builds the balance card once, in its constructor: the widgets are made first, then laid out,
 * then tied to the ledger. Values travel from the ledger to the labels through bind, and button
 * clicks travel back to the ledger as signal connections, so the card keeps no wallet state of its
 * own. Captions go through the text binder inherited from ThemedBox.
 */
#include "ui/ledger/KvtBalanceCard.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include "coins/KvtLedger.h"
#include "ui/Binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

KvtBalanceCard::KvtBalanceCard(const Session& session, KvtLedger& ledger, QWidget* parent)
    : ThemedBox(session, parent)
{
    setObjectName(QStringLiteral("CardKvtBalance"));
    m_name = addTitle();
    m_name->setObjectName(QStringLiteral("LabelKvtWalletName"));
    // The font is copied, changed and set back, so the bold weight given by addTitle stays and
    // only the size goes from 15 to 18 pixels.
    QFont large = m_name->font();
    large.setPixelSize(18);
    m_name->setFont(large);
    m_rate = makeLabel(this, QString());
    m_rate->setObjectName(QStringLiteral("LabelKvtRate"));
    markSecondary(m_rate);
    m_availableCaption = makeLabel(this, QString());
    markSecondary(m_availableCaption);
    m_available = makeLabel(this, QString());
    m_available->setObjectName(QStringLiteral("LabelKvtAvailable"));
    QFont amount = m_available->font();
    amount.setBold(true);
    amount.setPixelSize(16);
    m_available->setFont(amount);
    // Caption and amount are separate labels; the buddy link tells assistive technology that one
    // names the other.
    m_availableCaption->setBuddy(m_available);
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("ButtonSendKvt"));
    m_exchangeBtc = new QPushButton(this);
    m_exchangeBtc->setObjectName(QStringLiteral("ButtonExchangeKvtToBtc"));
    m_exchangePkoin = new QPushButton(this);
    m_exchangePkoin->setObjectName(QStringLiteral("ButtonExchangeKvtToPkoin"));

    auto* availableLine = new QHBoxLayout;
    availableLine->addWidget(m_availableCaption);
    // The stretch of 1 gives the spare width to the amount, so it starts right after its caption.
    availableLine->addWidget(m_available, 1);
    auto* buttons = new QGridLayout;
    // One button a row: German and Spanish captions do not fit two abreast.
    buttons->addWidget(m_send, 0, 0);
    buttons->addWidget(m_exchangeBtc, 1, 0);
    buttons->addWidget(m_exchangePkoin, 2, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addWidget(m_name);
    layout->addWidget(m_rate);
    layout->addLayout(availableLine);
    layout->addLayout(buttons);

    bind(m_name, ledger.walletName);
    bind(m_rate, ledger.rateLine);
    // KvtWalletsBox takes its selection for the same MainList, so the card and that list must keep
    // using the same constant.
    bind(m_available, ledger.available(KvtLedger::MainList));
    connect(m_send, &QPushButton::clicked, &ledger, &KvtLedger::openSend);
    connect(m_exchangeBtc, &QPushButton::clicked, &ledger, &KvtLedger::openExchangeToBtc);
    connect(m_exchangePkoin, &QPushButton::clicked, &ledger, &KvtLedger::openExchangeToPkoin);
    texts().text(m_availableCaption, "Available : ");
    texts().text(m_send, "Send KVT");
    texts().text(m_exchangeBtc, "Exchange KVT to BTC");
    texts().text(m_exchangePkoin, "Exchange KVT for PKOIN");
    finishSetup();
}

} // namespace kestrova
