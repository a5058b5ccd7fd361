/*
 * Lays out the welcome panel with the address line on top, the news page below it and the continue
 * button at the bottom, and wires address changes and clicks in the constructor.
 */
#include "ui/HelloPanel.h"

#include "navigation/Views.h"
#include "ui/AddressLabel.h"
#include "ui/PageHost.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

HelloPanel::HelloPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(view::Hello);
    setRole(this, role::Panel);
    m_page = new PageHost(QStringLiteral("WebBrowserHello"), this);
    auto* address = new AddressLabel(AddressLabel::Form::Site, this);
    address->setObjectName(QStringLiteral("LabelHelloAddress"));
    setRole(address, role::Secondary);
    connect(m_page, &PageHost::addressChanged, address, &AddressLabel::setAddress);

    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("ButtonHelloContinue"));
    m_continue->setDefault(true);
    auto* texts = new TextBinder(this);
    texts->text(m_continue, "Continue");
    connect(m_continue, &QPushButton::clicked, this, &HelloPanel::continueClicked);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_continue);
    auto* layout = new QVBoxLayout(this);
    // All rows share these margins, so the page too ends 10 pixels short of the right edge.
    layout->setContentsMargins(0, 0, 10, 10);
    layout->addWidget(address);
    // The stretch factor gives the page whatever height the address and button rows leave.
    layout->addWidget(m_page, 1);
    layout->addLayout(bottom);
}

} // namespace kestrova
