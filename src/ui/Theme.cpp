/*
 * Turns the colours of a Palette into the two forms Qt takes them in, a QPalette and a style
 * sheet, and sets both on the application. The sheet is a fixed template with @ tokens in place of
 * colours; styleSheet() replaces them with values from the palette given. Widgets are tied to its
 * role rules by the dynamic property that setRole() writes. Nothing is kept between calls, so
 * changing the theme means calling applyTheme() again with another palette.
 */
#include "ui/Theme.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace kestrova {

// Selectors such as QLabel[role="accent"] compare this property as a string. They are matched when
// the style polishes the widget, so a role changed after that takes effect only once the widget is
// polished again, for instance by the next applyTheme().
void setRole(QWidget* widget, const char* role)
{
    widget->setProperty("role", QString::fromLatin1(role));
    // Plain widgets paint a style sheet background only when asked to.
    widget->setAttribute(Qt::WA_StyledBackground, true);
}

// Compares lightness on QColor's scale of 0 to 255, so no flag for the theme is needed. With text
// at 230 on a panel at 30 the field takes the text colour; with text at 20 on a panel at 240 it
// takes the panel colour. Equal values give the text colour.
QColor fieldBackground(const Palette& p)
{
    const QColor text = p[Palette::Text];
    const QColor panel = p[Palette::PanelBackground];
    return text.lightness() >= panel.lightness() ? text : panel;
}

// Starts from a constructor that fills every colour group, then replaces single roles. Calls
// without a group write all groups, so the Disabled highlight has to be set after the general one,
// or it would be overwritten.
QPalette applicationPalette(const Palette& p)
{
    const QColor panel = p[Palette::PanelBackground];
    const QColor card = p[Palette::CardBackground];
    const QColor inner = p[Palette::InnerBackground];
    const QColor text = p[Palette::Text];
    const QColor secondary = p[Palette::SecondaryText];
    const QColor accent = p[Palette::Accent];
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window. Light is the inner colour made 30 per cent brighter, so an HSV value of 100
    // becomes 130. The bright text given here is replaced below by the warning colour.
    QPalette palette(text, inner, inner.lighter(130), panel, secondary, text, text, inner, panel);
    palette.setColor(QPalette::AlternateBase, card);
    palette.setColor(QPalette::BrightText, p[Palette::Warning]);
    palette.setColor(QPalette::Highlight, accent);
    // Fixed, like the selection colour in the sheet, so the accent of a palette has to be dark
    // enough for white text.
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::LinkVisited, accent);
    palette.setColor(QPalette::ToolTipBase, card);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, secondary);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, secondary);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, secondary);
    return palette;
}

// Rules of equal weight are decided by their order, so moving one can change the look. The role
// rules for QPushButton come after QPushButton:focus and hide its frame again with a transparent
// one; the later rule naming both role and focus brings the accent back. Frame and padding have to
// add up: a plain push button has 1 + 5 = 6 above its text at rest and 2 + 4 = 6 with focus, and
// at the sides 1 + 10 = 11 and 2 + 9 = 11. Colours written out have the form #AARRGGBB, alpha
// first.
QString styleSheet(const Palette& p)
{
    // Every focusable control shows keyboard focus as a 2-point frame of the
    // accent colour; controls keep a transparent frame of that width, or shrink
    // their padding by the difference, so that focus does not move their content.
    QString sheet = QStringLiteral(R"(
QMainWindow, QWidget#Root, QWidget[role="panel"] { background-color: @panel; }
QWidget[role="card"], QFrame[role="card"] { background-color: @card; border-radius: 6px; }
QWidget[role="inner"], QFrame[role="inner"] { background-color: @inner; border-radius: 4px; }
QDialog { background-color: @card; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }
QAbstractScrollArea::corner { background: transparent; }
QLabel, QCheckBox, QRadioButton { color: @text; background: transparent; }
QLabel[role="secondary"] { color: @secondary; }
QLabel[role="accent"] { color: @accent; }
QLabel[role="green"] { color: @green; }
QLabel[role="warning"] { color: @warning; }
QLabel[role="black"], QCheckBox[role="black"] { color: #ff000000; }
QLabel:focus { border: 2px solid @accent; border-radius: 3px; }
QCheckBox, QRadioButton { spacing: 6px; border: 2px solid transparent; border-radius: 4px; padding: 1px; }
QCheckBox:focus, QRadioButton:focus { border-color: @accent; }
QCheckBox[marked="true"] { border-bottom-color: #fff01818; }
QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid @secondary; background: @inner; }
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:checked { background: @accent; border-color: @accent; image: url(:/ui/check.svg); }
QRadioButton::indicator:checked { background: @accent; border: 4px solid @inner; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: @inner; }
QPushButton { color: @text; background-color: @inner; border: 1px solid @secondary; border-radius: 4px; padding: 5px 10px; }
QPushButton:hover { border-color: @text; }
QPushButton:pressed { background-color: @card; }
QPushButton:disabled { color: @secondary; border-color: @inner; }
QPushButton:focus { border: 2px solid @accent; padding: 4px 9px; }
QPushButton[role="link"], QToolButton[role="link"] { color: @link; background: transparent; border: 2px solid transparent; text-align: left; padding: 2px 0px; }
QPushButton[role="secondary"] { color: @secondary; background: transparent; border: 2px solid transparent; }
QPushButton[role="accent"] { color: @accent; background: transparent; border: 2px solid transparent; text-align: left; }
QPushButton[role="link"]:focus, QToolButton[role="link"]:focus, QPushButton[role="secondary"]:focus, QPushButton[role="accent"]:focus { border-color: @accent; }
QToolButton { color: @text; background: transparent; border: 2px solid transparent; border-radius: 4px; }
QToolButton:hover, QToolButton:pressed { background-color: @inner; }
QToolButton:focus { border-color: @accent; }
QToolButton:disabled { color: @secondary; }
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox {
  color: #ff000000; background-color: @field; selection-background-color: @accent; selection-color: #ffffffff;
  border: 1px solid @secondary; border-radius: 3px; padding: 2px 4px; }
QPlainTextEdit[readOnly="true"] { color: @text; background: transparent; border: 2px solid transparent; padding: 0px; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus { border: 2px solid @accent; padding: 1px 3px; }
QLineEdit:disabled, QPlainTextEdit:disabled, QAbstractSpinBox:disabled { color: @secondary; }
QAbstractSpinBox::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 18px; border: none; border-left: 1px solid @secondary; }
QAbstractSpinBox::down-arrow { image: url(:/ui/arrow-down.svg); width: 10px; height: 10px; }
QAbstractSpinBox::up-arrow { image: url(:/ui/arrow-up.svg); width: 10px; height: 10px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 16px; border: none; background: transparent; }
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QLineEdit[role="secondary"] { color: @secondary; }
QLineEdit[role="green"] { color: @green; }
QLineEdit[marked="true"] { border-bottom: 2px solid #fff01818; }
QLineEdit QToolButton { color: #ff000000; }
QLineEdit QToolButton:hover { background-color: transparent; }
QComboBox { color: @text; background-color: @inner; border: 1px solid @secondary; border-radius: 3px; padding: 3px 6px; }
QComboBox:focus { border: 2px solid @accent; padding: 2px 5px; }
QComboBox:disabled { color: @secondary; }
QAbstractItemView {
  color: @text; background-color: @inner; alternate-background-color: @card; selection-background-color: @accent;
  selection-color: #ffffffff; border: 1px solid @secondary; border-radius: 4px; padding: 1px; outline: none; }
QAbstractItemView:focus { border: 2px solid @accent; padding: 0px; }
QComboBox QAbstractItemView { background-color: @card; border-radius: 0px; }
QHeaderView { background-color: @card; border: none; }
QHeaderView::section { color: @text; background-color: @card; border: none; border-right: 1px solid @inner; padding: 3px 6px; }
QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: @card; }
QCalendarWidget QToolButton { padding: 2px 6px; }
QCalendarWidget QToolButton::menu-indicator { image: none; }
QCalendarWidget QAbstractItemView { border-radius: 0px; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 8px; margin: 0px; }
QScrollBar::handle { background: @secondary; border-radius: 4px; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: @accent; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QSplitter::handle { background-color: @inner; }
QMenu { color: @text; background-color: @card; border: 1px solid @secondary; padding: 4px 0px; }
QMenu::item { padding: 4px 20px; background: transparent; }
QMenu::item:selected { color: #ffffffff; background-color: @accent; }
QMenu::item:disabled { color: @secondary; }
QMenu::separator { height: 1px; background: @inner; margin: 4px 8px; }
QToolTip { color: @text; background-color: @card; border: 1px solid @accent; padding: 3px; }
QWidget#RectangleBanner QLabel, QWidget#RectangleBanner QPushButton { color: @bannerText; }
QWidget#RectangleBanner QPushButton { background: transparent; border: 1px solid @bannerText; }
QWidget#RectangleBanner QPushButton:flat { border: 2px solid transparent; padding: 0px; }
QWidget#RectangleBanner QPushButton:focus { border: 2px solid @accent; }
)");
    // Each token used in the template needs a line here, or it stays in the sheet as text that is
    // no colour. No token may be the start of another: "@textDim" would lose its first part when
    // "@text" is replaced.
    const std::pair<const char*, QColor> tokens[] = {
        { "@panel", p[Palette::PanelBackground] },
        { "@card", p[Palette::CardBackground] },
        { "@inner", p[Palette::InnerBackground] },
        { "@text", p[Palette::Text] },
        { "@secondary", p[Palette::SecondaryText] },
        { "@accent", p[Palette::Accent] },
        { "@green", p[Palette::Green] },
        { "@warning", p[Palette::Warning] },
        { "@link", p[Palette::Link] },
        { "@bannerText", p[Palette::BannerText] },
        { "@field", fieldBackground(p) },
    };
    // HexArgb keeps the alpha that the default form would drop: black at alpha 128 becomes
    // #80000000.
    for (const auto& [token, colour] : tokens)
        sheet.replace(QLatin1String(token), colour.name(QColor::HexArgb));
    return sheet;
}

// Needs the QApplication to exist. Setting the sheet polishes the existing widgets again, so those
// on screen change too and roles set since the last call are picked up.
void applyTheme(const Palette& palette)
{
    QApplication::setPalette(applicationPalette(palette));
    qApp->setStyleSheet(styleSheet(palette));
}

} // namespace kestrova
