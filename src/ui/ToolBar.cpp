#include "ui/ToolBar.h"

#include "shell/Client.h"
#include "ui/Overlays.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kestrova {

ToolBar::ToolBar(Client& client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
{
    setObjectName(view::ToolBar);
    setAutoFillBackground(true);
    setFixedHeight(kHeight);

    m_menu = new QToolButton(this);
    m_menu->setObjectName(QStringLiteral("ButtonMenu"));
    m_menu->setText(QStringLiteral("\u2630"));
    m_menu->setAutoRaise(true);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LabelToolBarTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSize(14);
    font.setBold(true);
    m_title->setFont(font);
    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("ButtonRefresh"));
    m_refresh->setText(QStringLiteral("\u21BB"));
    m_refresh->setAutoRaise(true);
    m_spinner = new SpinnerView(client.busy(), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(m_menu);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_refresh);
    layout->addWidget(m_spinner);

    connect(m_menu, &QToolButton::clicked, this, &ToolBar::menuClicked);
    connect(m_refresh, &QToolButton::clicked, this, &ToolBar::refreshClicked);
    connect(&client.busy(), &Busy::changed, this, &ToolBar::updateBusy);
    updateBusy();
    retranslate();
}

void ToolBar::updateBusy()
{
    m_spinner->setVisible(m_client.busy().isOn());
    m_refresh->setVisible(m_client.busy().refreshButtonShown());
}

void ToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ToolBar::retranslate()
{
    m_menu->setAccessibleName(tr("Menu"));
    m_refresh->setAccessibleName(tr("Refresh"));
    m_title->setAccessibleName(tr("Panel title"));
}

} // namespace kestrova
