/*
 * Builds the bar at the top of the window and ties it to the state it shows. Clicks go straight to
 * Screens, and the title is bound to the title held there. Changes come back through two signals:
 * Busy decides whether the spinner and the refresh button are visible, and the menu-side choice
 * sets the direction of the layout.
 */
#include "ui/ToolBar.h"

#include "navigation/Feedback.h"
#include "screens/Screens.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/Overlays.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"
#include "values/Field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kestrova {

ToolBar::ToolBar(Screens& screens, Busy& busy, ChoiceField& menuSide, QWidget* parent)
    : QWidget(parent)
    , m_busy(busy)
    , m_menuSide(menuSide)
{
    setObjectName(view::ToolBar);
    setRole(this, role::Panel);
    setFixedHeight(kHeight);
    auto* texts = new TextBinder(this);

    m_menu = makeGlyphButton(this, QStringLiteral("ButtonMenu"), QStringLiteral("\u2630"));
    // A glyph says nothing to a screen reader, so the button gets a translated name. name() sets
    // no tool tip, unlike tool().
    texts->name(m_menu, "Menu");
    m_title = makeLabel(this, QStringLiteral("LabelToolBarTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSize(14);
    font.setBold(true);
    m_title->setFont(font);
    bind(m_title, screens.title);

    // The marker of each panel, shown only for the panel shown.
    const std::pair<const QString*, const char*> markers[] = {
        { &view::MarkerKestrova, "K" },
        { &view::MarkerBitcoin, "B" },
        { &view::MarkerPocketcoin, "P" },
        { &view::MarkerFiat, "$" },
    };
    // Each marker takes its view name as objectName and starts hidden, so none shows until
    // something else makes it visible. The glyphs are set directly, not through the TextBinder,
    // and stay the same in every language.
    for (const auto& [name, glyph] : markers) {
        QLabel* marker = makeLabel(this, *name, role::Accent);
        marker->setText(QString::fromUtf8(glyph));
        marker->setFixedWidth(20);
        marker->hide();
        m_markers.append(marker);
    }

    m_refresh = makeGlyphButton(this, QStringLiteral("ButtonRefresh"), QStringLiteral("\u21BB"));
    texts->name(m_refresh, "Refresh");
    m_spinner = new SpinnerView(busy, this);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 0, 8, 0);
    m_layout->addWidget(m_menu);
    // The stretch of 1 gives the title all spare width, which pushes the markers, refresh button
    // and spinner to the far end.
    m_layout->addWidget(m_title, 1);
    for (QLabel* marker : std::as_const(m_markers))
        m_layout->addWidget(marker);
    m_layout->addWidget(m_refresh);
    m_layout->addWidget(m_spinner);

    connect(m_menu, &QToolButton::clicked, &screens, &Screens::openMenu);
    connect(m_refresh, &QToolButton::clicked, &screens, &Screens::refreshShown);
    connect(&busy, &Busy::changed, this, &ToolBar::updateBusy);
    connect(&menuSide, &ChoiceField::changed, this, &ToolBar::updateSide);
    // The signals only report later changes, so the first state is set by hand. Both calls must
    // come after the spinner, the refresh button and the layout exist.
    updateBusy();
    updateSide();
}

void ToolBar::updateBusy()
{
    m_spinner->setVisible(m_busy.isOn());
    m_refresh->setVisible(m_busy.refreshButtonShown());
}

void ToolBar::updateSide()
{
    // Index 1 puts the menu on the right; any other index leaves it on the left. Only the
    // direction changes, so the widgets are never taken out and added again.
    m_layout->setDirection(m_menuSide.index() == 1 ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
}

} // namespace kestrova
