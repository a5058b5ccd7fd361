/*
 * Grabs widgets of the real main window in the dark and the light theme and judges them by their
 * pixels. ThemeFixture opens the window, applies the theme and offers helpers that bring a widget
 * into sight and grab it. A table of control cases says how to show each control and which
 * background should fill it; the colour test compares the most frequent colour of the grab with
 * the palette. The focus tests walk through the window's widgets instead, measuring how much
 * accent colour the focus adds and matching the control classes against a list kept by hand.
 */
#include "WindowFixture.h"

#include "app/App.h"
#include "navigation/Dialogs.h"
#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "screens/Screens.h"
#include "session/Session.h"
#include "session/Startup.h"
#include "texts/Palette.h"
#include "ui/MainWindow.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;

namespace {

// Compares channel by channel and ignores alpha. The tolerance is inclusive: with 3, a red of 32
// matches 35 but not 36.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Returns the most frequent exact colour. A flat background wins over text, whose smoothed edges
// spread over many shades. An empty image gives 0, and a tie goes to whichever colour the hash
// yields first.
QRgb dominant(const QImage& image)
{
    // Alpha is forced to 255 when counting, so pixels that differ only in opacity fall under one
    // key.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// The tolerance of 24 per channel also takes in pixels slightly blended with their surroundings,
// such as the softened corners of a frame.
int countNear(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y), colour, 24) ? 1 : 0;
    return count;
}

// White and the light greys of Qt's own default palette.
double brightShare(const QImage& image)
{
    int bright = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The darkest channel decides, so all three must reach 236: a grey of 240 counts,
            // while pure yellow, with a blue of 0, does not.
            bright += qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) >= 0xEC ? 1 : 0;
        }
    }
    // qMax keeps an empty image from dividing by zero; its share is 0.
    return double(bright) / qMax(1, image.width() * image.height());
}

// The views a widget lies in, outermost first.
QStringList viewsOf(const QWidget* widget)
{
    static const QStringList known = [] {
        QStringList names { view::Hello, view::Account, view::Kestrova, view::Bitcoin, view::Pocketcoin,
            view::Fiat, view::Settings, view::Browser, view::QrCode, view::ScanQrCode, view::ToolBar,
            view::SideMenu, view::Banner, view::SignInForm, view::RegistrationForm };
        return names + view::subPanels();
    }();
    QStringList path;
    // The walk begins at the widget itself, so a widget that is a view is part of its own path.
    // Prepending puts the innermost view last, which look() relies on. A null widget or one
    // outside the known views gives an empty list.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (known.contains(w->objectName()))
            path.prepend(w->objectName());
    }
    return path;
}

// A scroll bar's handle, in the secondary text colour, may cover most of it.
enum class Background { Field, Inner, Card, AnyOfTheme, ScrollBar };

// Declared ahead because the two types need each other: ControlCase::show takes a ThemeTest, and
// ThemeTest's parameter holds a ControlCase.
class ThemeTest;

// One row of the colour table. The name becomes part of the gtest name, so it must be unique and
// made of letters, digits and underscores. `show` returns null when the control could not be
// brought up, which fails the test.
struct ControlCase {
    const char* name;
    Background background;
    // Shows the control and returns what to grab: the control, or a popup window of its own.
    std::function<QWidget*(ThemeTest&)> show;
};

// The window in the chosen theme, past the welcome panel, active so that
// controls can take keyboard focus.
class ThemeFixture : public test::WindowFixture {
public:
    // Called from SetUp(). A failed ASSERT leaves only this method, but gtest then skips the test
    // body because SetUp() had a fatal failure, so no test runs with an unset m_palette.
    void start(const QString& theme)
    {
        openWindow();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_client->session().setTheme(theme);
        m_client->screens().continueFromWelcome();
        settle();
        // The expected colours come from the theme's name and not from the window, so a theme that
        // was not applied shows up as a difference.
        m_palette = Palette::forTheme(theme);
    }

    void stop()
    {
        // Menus, dialogs and calendars left open by a case are windows of their own, so they are
        // closed here before the main window goes.
        for (QWidget* popup : QApplication::topLevelWidgets()) {
            if (popup != m_window.get() && popup->isVisible())
                popup->close();
        }
        closeWindow();
    }

    // Shows every view the widget lies in and scrolls it into sight.
    void reveal(QWidget* widget)
    {
        // Going from the outside in shows a container before the views inside it. The side menu is
        // opened through Screens, and only when it is not open yet.
        for (const QString& name : viewsOf(widget)) {
            if (name == view::SideMenu && !m_client->screens().menuOpen.value()) {
                m_client->screens().openMenu();
                QTest::qWait(300);
            } else {
                m_client->navigator().show(name);
            }
        }
        settle();
        // Runs after settle(), because scrolling needs the final geometry. Every scroll area
        // around the widget is adjusted, the innermost first, so nested ones work too.
        for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w))
                area->ensureWidgetVisible(widget);
        }
    }

    // Hides the whole path of views, also those that were visible before reveal(), since no
    // earlier state is remembered.
    void conceal(QWidget* widget)
    {
        for (const QString& name : viewsOf(widget)) {
            if (name == view::SideMenu)
                m_client->screens().closeMenu();
            else
                m_client->navigator().hide(name);
        }
    }

    // Searches inside the given view, so the same object name may occur in other views. The result
    // is null when the view is missing or when no child has both the name and the type T; a found
    // widget is already revealed.
    template <typename T> T* shown(const QString& view, const QString& name)
    {
        QWidget* container = m_window->findChild<QWidget*>(view);
        T* found = container != nullptr ? container->findChild<T*>(name) : nullptr;
        if (found != nullptr)
            reveal(found);
        return found;
    }

    // The widget as the user sees it: drawn inside its innermost view.
    QImage look(QWidget* widget)
    {
        // A popup or dialog is a window of its own and draws its own background, so it is grabbed
        // directly.
        if (widget->window() != m_window.get())
            return widget->grab().toImage();
        const QStringList views = viewsOf(widget);
        // Grabbing the host and cutting out the widget's area keeps whatever shows through a
        // control without a background of its own. A 100 by 30 control at (20, 40) in its view
        // gives the rectangle (20, 40, 100, 30). Outside all known views the window is the host.
        QWidget* host = views.isEmpty() ? m_window.get() : m_window->findChild<QWidget*>(views.last());
        const QRect area(widget->mapTo(host, QPoint(0, 0)), widget->size());
        return host->grab(area).toImage();
    }

    Palette m_palette;
};

// ThemeFixture is a public base because the show functions in kControls call its helpers from
// outside the class.
class ThemeTest : public ThemeFixture, public ::testing::TestWithParam<std::tuple<const char*, ControlCase>> {
protected:
    void SetUp() override { start(QLatin1String(std::get<0>(GetParam()))); }
    void TearDown() override { stop(); }
};

// Matches by class name, subclasses included, so that classes private to Qt, which cannot be named
// in a cast, can be found too.
QWidget* visiblePopup(const char* className)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits(className))
            return top;
    }
    return nullptr;
}

QDateTimeEdit* openCalendar(ThemeTest& t)
{
    auto* edit = t.shown<QDateTimeEdit>(view::FiatDateRange, QStringLiteral("EditDateFrom"));
    if (edit == nullptr)
        return nullptr;
    // QDateTimeEdit has no call that opens its calendar, so the drop-down arrow is clicked, 8
    // pixels inside the right edge: at (112, 15) in a field of 120 by 30.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 8, edit->height() / 2));
    QCoreApplication::processEvents();
    // The calendar must really be open; otherwise null is passed on and the case fails instead of
    // grabbing a hidden widget.
    return edit->calendarWidget()->isVisible() ? edit : nullptr;
}

// Each row pairs a control with the background expected to cover most of it. Rows that open a
// popup process events before returning, so that it is up when the test looks at it.
const ControlCase kControls[] = {
    { "LineEdit", Background::Field,
        [](ThemeTest& t) { return t.shown<QWidget>(view::Fiat, QStringLiteral("EditFiatLabelFilter")); } },
    { "PlainTextEdit", Background::Field,
        [](ThemeTest& t) { return t.shown<QWidget>(view::BtcKeys, QStringLiteral("MemoSeedPhrase")); } },
    { "DateEdit", Background::Field,
        [](ThemeTest& t) { return t.shown<QWidget>(view::FiatDateRange, QStringLiteral("EditDateFrom")); } },
    { "ComboBox", Background::Inner,
        [](ThemeTest& t) { return t.shown<QWidget>(view::SideMenu, QStringLiteral("ComboTheme")); } },
    { "CheckBox", Background::Card,
        [](ThemeTest& t) -> QWidget* {
            // The check box is found by type and not by name, so shown() cannot be used and
            // reveal() is called here directly.
            QWidget* panel = t.m_window->findChild<QWidget*>(view::SendBtc);
            auto* check = panel != nullptr ? panel->findChild<QCheckBox*>() : nullptr;
            if (check != nullptr)
                t.reveal(check);
            return check;
        } },
    { "PushButton", Background::Inner,
        [](ThemeTest& t) { return t.shown<QWidget>(view::Bitcoin, QStringLiteral("ButtonSend")); } },
    { "ToolButton", Background::Card,
        [](ThemeTest& t) { return t.shown<QWidget>(view::Bitcoin, QStringLiteral("ButtonSearch")); } },
    { "ListView", Background::Inner,
        [](ThemeTest& t) { return t.shown<QWidget>(view::Fiat, QStringLiteral("ListFiatHistory")); } },
    { "ReadOnlyText", Background::Card,
        [](ThemeTest& t) { return t.shown<QWidget>(view::QrCode, QStringLiteral("MemoQrAddress")); } },
    { "ScrollBar", Background::ScrollBar,
        [](ThemeTest& t) -> QWidget* {
            auto* area = t.shown<QScrollArea>(view::Bitcoin, QStringLiteral("ScrollPanel"));
            // The bar is visible only when the content is taller than the area; without it there
            // is nothing to grab.
            return area != nullptr && area->verticalScrollBar()->isVisible() ? area->verticalScrollBar()
                                                                             : nullptr;
        } },
    { "ComboPopup", Background::Card,
        [](ThemeTest& t) -> QWidget* {
            auto* combo = t.shown<QComboBox>(view::SideMenu, QStringLiteral("ComboTheme"));
            if (combo == nullptr)
                return nullptr;
            combo->showPopup();
            QCoreApplication::processEvents();
            // The view sits in a popup container; its window is returned so that the container's
            // frame is judged as well.
            return combo->view()->window();
        } },
    { "CalendarPopup", Background::AnyOfTheme,
        [](ThemeTest& t) -> QWidget* {
            QDateTimeEdit* edit = openCalendar(t);
            return edit != nullptr ? edit->calendarWidget()->window() : nullptr;
        } },
    { "CalendarYearSpinBox", Background::Field,
        [](ThemeTest& t) -> QWidget* {
            QDateTimeEdit* edit = openCalendar(t);
            if (edit == nullptr)
                return nullptr;
            // The button and the spin box are children that QCalendarWidget makes itself,
            // reachable only by Qt's internal object names. The spin box appears once the year is
            // clicked.
            auto* year
                = edit->calendarWidget()->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
            QTest::mouseClick(year, Qt::LeftButton);
            QCoreApplication::processEvents();
            auto* spin = edit->calendarWidget()->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
            if (spin == nullptr || !spin->isVisible())
                return nullptr;
            spin->findChild<QLineEdit*>()->deselect(); // white text on the accent is no default white
            return spin;
        } },
    { "ContextMenu", Background::Card,
        [](ThemeTest& t) -> QWidget* {
            auto* edit = t.shown<QLineEdit>(view::Fiat, QStringLiteral("EditFiatLabelFilter"));
            if (edit == nullptr)
                return nullptr;
            QMenu* menu = edit->createStandardContextMenu();
            // createStandardContextMenu() leaves the menu to its caller, so it deletes itself when
            // stop() closes it.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // popup() returns at once, whereas exec() would block until the menu closed.
            menu->popup(edit->mapToGlobal(QPoint(4, 4)));
            QCoreApplication::processEvents();
            return menu;
        } },
    { "ToolTip", Background::Card,
        [](ThemeTest& t) -> QWidget* {
            QWidget* search = t.shown<QWidget>(view::Fiat, QStringLiteral("ButtonFiatSearch"));
            if (search == nullptr)
                return nullptr;
            // The button's own tool tip is shown. With an empty text Qt shows no tip, so
            // visiblePopup() finds nothing and the case fails.
            QToolTip::showText(search->mapToGlobal(QPoint(4, 4)), search->toolTip(), search);
            QCoreApplication::processEvents();
            return visiblePopup("QTipLabel");
        } },
    { "MessageBox", Background::Card,
        [](ThemeTest& t) -> QWidget* {
            // The second argument is the object name by which the box is found below; confirm()
            // has to return while the box is still open.
            t.m_client->dialogs().confirm(QStringLiteral("Do you really want to exit the application?"),
                QStringLiteral("OnCloseDialog"), [] {});
            QCoreApplication::processEvents();
            return t.m_window->findChild<QMessageBox*>(QStringLiteral("OnCloseDialog"));
        } },
    { "FileDialog", Background::AnyOfTheme,
        [](ThemeTest& t) -> QWidget* {
            auto* dialog = new QFileDialog(t.m_window.get(), QStringLiteral("Open image file"));
            // A native dialog would be drawn by the platform and would not follow the
            // application's theme.
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            QCoreApplication::processEvents();
            return dialog;
        } },
};

} // namespace

TEST_P(ThemeTest, ControlIsDrawnInTheThemeColours)
{
    const ControlCase& control = std::get<1>(GetParam());
    QWidget* widget = control.show(*this);
    ASSERT_NE(widget, nullptr) << control.name;
    ASSERT_TRUE(widget->isVisible()) << control.name;
    // The calendar's year field closes when it loses the focus.
    if (widget->hasFocus() && widget->window() == m_window.get())
        widget->clearFocus();
    settle();
    const QImage image = look(widget);
    ASSERT_FALSE(image.isNull());

    const Palette& p = m_palette;
    QList<QRgb> allowed;
    // Most controls have one right answer. A calendar or file dialog mixes several surfaces, so
    // any of the theme's four backgrounds may prevail there.
    switch (control.background) {
    case Background::Field:
        allowed = { fieldBackground(p).rgb() };
        break;
    case Background::Inner:
        allowed = { p[Palette::InnerBackground].rgb() };
        break;
    case Background::Card:
        allowed = { p[Palette::CardBackground].rgb() };
        break;
    case Background::AnyOfTheme:
    case Background::ScrollBar:
        allowed = { p[Palette::PanelBackground].rgb(), p[Palette::CardBackground].rgb(),
            p[Palette::InnerBackground].rgb(), fieldBackground(p).rgb() };
        if (control.background == Background::ScrollBar)
            allowed += p[Palette::SecondaryText].rgb();
        break;
    }
    // The dominant colour may differ from an allowed one by up to 3 in each channel.
    const QRgb seen = dominant(image);
    EXPECT_TRUE(
        std::any_of(allowed.cbegin(), allowed.cend(), [seen](QRgb colour) { return near(seen, colour, 3); }))
        << control.name << " is mostly " << QColor(seen).name().toStdString();
    // The palette's lightness tells the dark theme, not its name. The bright pixels must stay
    // under 2 per cent: in a grab of 100 by 30, 59 pass and 60 fail, so thin light text is
    // tolerated but a white area is not.
    if (p[Palette::PanelBackground].lightness() < 128) {
        EXPECT_LT(brightShare(image), 0.02) << control.name << " shows white or light grey in the dark theme";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ThemeTest,
    ::testing::Combine(::testing::Values("dark", "light"), ::testing::ValuesIn(kControls)),
    [](const auto& info) {
        // Gives names such as dark_LineEdit, so a failure tells the theme and the control.
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

namespace {

class FocusTest : public ThemeFixture, public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { start(QLatin1String(GetParam())); }
    void TearDown() override { stop(); }
};

} // namespace

// Every control the keyboard reaches shows a frame of the accent colour when it has the focus.
TEST_P(FocusTest, EveryFocusableControlShowsItsFocus)
{
    const QRgb accent = m_palette[Palette::Accent].rgb();
    QSet<QByteArray> classes;
    int checked = 0;
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        // The TabFocus bit is also set in StrongFocus and WheelFocus. Names starting with qt_
        // belong to the inner parts of Qt's own widgets, which are skipped.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().startsWith(u"qt_")
            || !widget->isEnabled())
            continue;
        // Must come before the visibility check, since a widget in a closed panel would otherwise
        // be skipped.
        reveal(widget);
        if (!widget->isVisible())
            continue; // hidden by its own panel's logic (a confirm button without a calculation)
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
        const QImage focused = widget->grab().toImage();
        widget->clearFocus();
        QCoreApplication::processEvents();
        const QImage plain = widget->grab().toImage();
        // Subtracting the unfocused grab removes accent colour the control shows anyway, leaving
        // what the focus added.
        const int frame = countNear(focused, accent) - countNear(plain, accent);
        // The bound is a quarter of the outline: a control of 100 by 30 needs 65 more accent
        // pixels, while a closed frame one pixel wide has 256.
        EXPECT_GE(frame, (widget->width() + widget->height()) / 2)
            << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " in "
            << viewsOf(widget).join(u'/').toStdString();
        classes.insert(widget->metaObject()->className());
        ++checked;
        conceal(widget);
    }
    // The loop skips widgets in several places, so this bound and the class list below keep it
    // from passing with little or nothing checked.
    EXPECT_GT(checked, 100);
    for (const char* expected : { "QLineEdit", "QPushButton", "QToolButton", "QComboBox", "QCheckBox",
             "QDateTimeEdit", "QPlainTextEdit", "kestrova::RowListView" })
        EXPECT_TRUE(classes.contains(expected)) << expected;
}

// Applies to the whole suite, so the FocusTest defined below this line runs in both themes too.
INSTANTIATE_TEST_SUITE_P(Themes, FocusTest, ::testing::Values("dark", "light"));

// A control class the colour cases above do not cover would go unchecked.
TEST_P(FocusTest, EveryControlClassOfTheWindowHasAColourCase)
{
    // Kept by hand beside kControls: a new class needs a colour case there as well as its name
    // here. The exact class name is compared, so a subclass with its own Q_OBJECT is not covered
    // by its base.
    const QSet<QByteArray> covered { "QLineEdit", "QPlainTextEdit", "QDateTimeEdit", "QComboBox", "QCheckBox",
        "QPushButton", "QToolButton", "kestrova::RowListView", "QScrollBar" };
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        // Casting to base classes catches subclasses as well; QDateTimeEdit, for one, comes in as
        // a QAbstractSpinBox.
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
            || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget)
            || qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
            || qobject_cast<QScrollBar*>(widget);
        // Only controls in the main window itself count; parts of popups and dialogs have another
        // window().
        if (control && !widget->objectName().startsWith(u"qt_") && widget->window() == m_window.get()) {
            EXPECT_TRUE(covered.contains(widget->metaObject()->className()))
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}
