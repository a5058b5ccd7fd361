/*
 * Joins the in-app browser's page, title and close button to Screens. A requested page goes to the
 * PageHost; the address it reports goes into the browserAddress field, and the field's change
 * updates the title. The close button only calls Screens::closeBrowser, so the panel does not hide
 * itself.
 */
#include "ui/BrowserPanel.h"

#include "navigation/Views.h"
#include "screens/Screens.h"
#include "ui/AddressLabel.h"
#include "ui/Controls.h"
#include "ui/PageHost.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"
#include "values/Field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

BrowserPanel::BrowserPanel(Screens& screens, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(view::Browser);
    setRole(this, role::Panel);
    auto* title = new AddressLabel(AddressLabel::Form::Whole, this);
    title->setObjectName(QStringLiteral("LabelBrowserTitle"));
    setRole(title, role::Secondary);
    // The connection below reports later changes only, so the present address is set by hand.
    title->setAddress(screens.browserAddress.text());
    connect(&screens.browserAddress, &TextField::changed, title, &AddressLabel::setAddress);
    m_title = title;
    m_close = makeGlyphButton(this, QStringLiteral("ButtonBrowserClose"), QStringLiteral("\u2715"));
    auto* texts = new TextBinder(this);
    texts->name(m_close, "Close");
    connect(m_close, &QToolButton::clicked, &screens, &Screens::closeBrowser);
    m_page = new PageHost(QStringLiteral("WebBrowser"), this);
    connect(&screens, &Screens::pageRequested, m_page, &PageHost::showPage);
    connect(m_page, &PageHost::addressChanged, &screens.browserAddress, &TextField::setText);
    connect(m_page, &PageHost::outsideLinkFollowed, &screens, &Screens::openOutside);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(8, 4, 4, 4);
    header->addWidget(m_title, 1);
    header->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(m_page, 1);
    // Hidden explicitly, or the panel would appear together with its parent.
    hide();
}

} // namespace kestrova
