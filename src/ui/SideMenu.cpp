/*
 * Builds the menu's entries and choice lists and slides its drawer in and out over a dimming
 * overlay that fills this widget. Entries call the screens, and the lists call the appearance.
 * Opening and closing follow one path: the screens' menuOpen flag changes, openedChanged() starts
 * the slide, and the end of a closing slide hides the overlay. Nothing here sets that flag
 * directly; clicks go through closeMenu(). The objects passed to the constructor are held by
 * reference and must outlive the menu.
 */
#include "ui/SideMenu.h"
#include "navigation/Views.h"

#include "screens/Appearance.h"
#include "screens/Screens.h"
#include "session/ServiceInfo.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "ui/Controls.h"
#include "ui/LanguageButtons.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kestrova {

SideMenu::SideMenu(const Session& session, Screens& screens, Appearance& appearance, SettingsFile& settings,
    ServiceInfo& serviceInfo, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_screens(screens)
    , m_appearance(appearance)
    , m_settings(settings)
    , m_texts(new TextBinder(this))
{
    setObjectName(view::SideMenu);
    // Hidden until openedChanged() shows it; a visible overlay would dim the window and take its
    // clicks.
    hide();
    m_drawer = new QWidget(this);
    m_drawer->setObjectName(QStringLiteral("RectMenuDrawer"));
    m_drawer->setFixedWidth(kWidth);
    setRole(m_drawer, role::Panel);
    auto* scroll = new QScrollArea(m_drawer);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* list = new QWidget;
    m_entries = new QVBoxLayout(list);
    m_entries->setContentsMargins(12, 12, 12, 12);
    m_entries->setSpacing(2);
    scroll->setWidget(list);
    auto* drawerLayout = new QVBoxLayout(m_drawer);
    drawerLayout->setContentsMargins(0, 0, 0, 0);
    drawerLayout->addWidget(scroll);

    // Connects with the menu as context, so the actions are disconnected when it is destroyed.
    const auto on
        = [this](QPushButton* button, auto action) { connect(button, &QPushButton::clicked, this, action); };
    // The coin and fiat entries close the menu themselves before they change the screen below it.
    on(addEntry(QStringLiteral("ButtonMenuKestrova"), "Kestrova", false), [&screens] {
        screens.closeMenu();
        screens.RectKestrovaVisible();
    });
    on(addEntry(QStringLiteral("ButtonMenuBitcoin"), "Bitcoin", false), [&screens] {
        screens.closeMenu();
        screens.RectBitcoinVisible();
    });
    on(addEntry(QStringLiteral("ButtonMenuPocketcoin"), "Pocketcoin", false), [&screens] {
        screens.closeMenu();
        screens.RectPocketcoinVisible();
    });
    on(addEntry(QStringLiteral("ButtonMenuFiat"), "Fund in | Withdrawal"), [&screens] {
        screens.closeMenu();
        screens.RectFiatVisible();
    });
    on(addEntry(QStringLiteral("ButtonMenuSettings"), "Settings"), [&screens] { screens.openSettings(); });
    on(addEntry(QStringLiteral("ButtonMenuInstruction"), "Instruction"),
        [&screens] { screens.openPage(Page::Instruction); });
    on(addEntry(QStringLiteral("ButtonMenuOffer"), "Public contract (offer)"),
        [&screens] { screens.openPage(Page::Offer); });
    on(addEntry(QStringLiteral("ButtonMenuPrivacy"), "Privacy policy"),
        [&screens] { screens.openPage(Page::Privacy); });
    on(addEntry(QStringLiteral("ButtonMenuEmail"), "Write an e-mail to the support service"),
        [&screens] { screens.writeEmail(); });
    on(addEntry(QStringLiteral("ButtonMenuCall"), "Call to the support service"),
        [&screens] { screens.callSupport(); });
    QPushButton* video = addEntry(QStringLiteral("ButtonMenuVideo"), "Video instruction");
    on(video, [&screens] { screens.videoInstruction(); });
    video->hide();

    m_entries->addSpacing(8);
    auto* languages = new LanguageButtons(session, appearance, LanguageButtons::menuOrder(), this);
    languages->setObjectName(QStringLiteral("RectMenuLanguages"));
    m_entries->addWidget(languages);
    m_entries->addSpacing(8);

    addChoiceList(QStringLiteral("ComboToolbarPosition"), "Control panel position",
        { "Top control panel", "Bottom control panel" }, settings.toolbarPosition,
        &Appearance::toolbarPositionChosen);
    addChoiceList(QStringLiteral("ComboMenuSide"), "Menu side",
        { "The menu on the left", "The menu on the right" }, settings.menuSide, &Appearance::menuSideChosen);
    QComboBox* theme = addList(QStringLiteral("ComboTheme"), "Theme", { "Dark theme", "Light theme" },
        [&session] { return Appearance::themeIndex(session.theme()); });
    // The signal activated comes only from the user's choice, not from setCurrentIndex(), so
    // setting the list from code cannot call themeChosen() again.
    connect(theme, &QComboBox::activated, this, [this, theme](int index) {
        m_appearance.themeChosen(index);
        // Reads back the theme the session really has, so the list does not keep showing a choice
        // that was not taken over.
        theme->setCurrentIndex(Appearance::themeIndex(m_session.theme()));
    });
    // Covers theme changes made elsewhere than in this list.
    connect(&session, &Session::themeChanged, theme,
        [theme](const QString& name) { theme->setCurrentIndex(Appearance::themeIndex(name)); });

    m_entries->addStretch();
    QPushButton* update = addEntry(QStringLiteral("ButtonUpdate"), "Update is available");
    setRole(update, role::Accent);
    // The signal tells only of later changes, so the value known by now is applied first.
    update->setVisible(serviceInfo.updateAvailable.value());
    connect(&serviceInfo.updateAvailable, &FlagField::changed, update, &QWidget::setVisible);
    on(update, [&screens] { screens.openDownloadPage(); });
    on(addEntry(QStringLiteral("ButtonExit"), "Exit"), [&screens] { screens.requestExit(); });
    on(addEntry(QStringLiteral("ButtonCloseMenu"), "Close menu"), [&screens] { screens.closeMenu(); });

    m_slide = new QPropertyAnimation(m_drawer, "pos", this);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // The overlay must stay visible until the drawer has left, so it is hidden at the end of the
    // slide and not when closing begins. The flag tells a closing slide from an opening one.
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_screens.menuOpen.value())
            hide();
    });
    connect(&screens.menuOpen, &FlagField::changed, this, &SideMenu::openedChanged);
}

// Entries with translated set to false are names that stay the same in each language: their text
// is set once and not registered with the text binder, so the accessible name has to be set here
// too.
QPushButton* SideMenu::addEntry(const QString& name, const char* english, bool translated)
{
    QPushButton* button = makeButton(this, name, role::Link);
    if (translated) {
        m_texts->text(button, english);
    } else {
        button->setText(QString::fromLatin1(english));
        button->setAccessibleName(button->text());
    }
    m_entries->addWidget(button);
    return button;
}

// The index callback supplies the position to select, so the binder can ask for the current one
// instead of keeping a number that grows old.
QComboBox* SideMenu::addList(const QString& name, const char* accessibleName, std::vector<const char*> items,
    std::function<int()> index)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    m_texts->items(combo, std::move(items), std::move(index));
    m_texts->name(combo, accessibleName);
    m_entries->addWidget(combo);
    return combo;
}

// The choice travels in a circle: the user's pick goes to the given Appearance method, and the
// list follows when the field reports a change. The field is captured by reference and must
// outlive the list.
void SideMenu::addChoiceList(const QString& name, const char* accessibleName, std::vector<const char*> items,
    ChoiceField& field, void (Appearance::*chosen)(int))
{
    QComboBox* combo = addList(name, accessibleName, std::move(items), [&field] { return field.index(); });
    connect(combo, &QComboBox::activated, &m_appearance, chosen);
    connect(&field, &ChoiceField::changed, combo, [combo](int index) {
        // A negative index would clear the list's selection, so the last valid position is kept.
        if (index >= 0)
            combo->setCurrentIndex(index);
    });
}

// Index 1 of the menu side is the right. In a menu 1000 wide the drawer then rests at x 719 when
// open and at 1000, just outside, when closed; on the left the two places are 0 and -281.
QPoint SideMenu::restingPoint(bool open) const
{
    if (m_settings.menuSide.index() == 1)
        return QPoint(open ? width() - kWidth : width(), 0);
    return QPoint(open ? 0 : -kWidth, 0);
}

// Starts each slide from where the drawer is, so closing halfway through an opening, say at x -100
// on the left, runs from there to -281 without a jump. Opening starts from the closed place
// instead, which also puts the drawer on the side chosen last.
void SideMenu::openedChanged(bool open)
{
    m_slide->stop();
    if (open) {
        show();
        raise();
        // Comes after show(), since showing can deliver a resize event, and resizeEvent() may move
        // the resting drawer to its open place.
        m_drawer->move(restingPoint(false));
        m_drawer->setFocus();
    }
    m_slide->setStartValue(m_drawer->pos());
    m_slide->setEndValue(restingPoint(open));
    m_slide->start();
}

void SideMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_drawer->setFixedHeight(height());
    // A running slide sets the position at each step, so the drawer is moved only at rest. The
    // move is needed because its place on the right depends on the width.
    if (m_slide->state() != QAbstractAnimation::Running)
        m_drawer->move(restingPoint(m_screens.menuOpen.value()));
}

void SideMenu::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps the press from passing on to the parent widget.
    event->accept();
    m_screens.closeMenu();
}

void SideMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black at an alpha of 100 out of 255, about 39 percent, lets the window show through. The
    // drawer is a child and is painted over it.
    painter.fillRect(rect(), QColor(0, 0, 0, 100));
}

} // namespace kestrova
