#include "ui/Theme.h"

#include <QVariant>
#include <QWidget>

namespace kestrova {

void setRole(QWidget* widget, const char* role)
{
    widget->setProperty("role", QString::fromLatin1(role));
    // Plain widgets paint a style sheet background only when asked to.
    widget->setAttribute(Qt::WA_StyledBackground, true);
}

QString styleSheet(const Palette& p)
{
    QString sheet = QStringLiteral(R"(
QMainWindow, QWidget#Root, QWidget[role="panel"] { background-color: @panel; }
QWidget[role="card"], QFrame[role="card"] { background-color: @card; border-radius: 6px; }
QWidget[role="inner"], QFrame[role="inner"] { background-color: @inner; border-radius: 4px; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }
QLabel, QCheckBox, QRadioButton { color: @text; background: transparent; }
QLabel[role="secondary"] { color: @secondary; }
QLabel[role="accent"] { color: @accent; }
QLabel[role="green"] { color: @green; }
QLabel[role="warning"] { color: @warning; }
QLabel[role="black"], QCheckBox[role="black"] { color: #ff000000; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid @secondary; border-radius: 2px; background: #ffffffff; }
QCheckBox::indicator:checked { background: @accent; }
QPushButton, QToolButton { color: @text; }
QPushButton { background-color: @inner; border: 1px solid @secondary; border-radius: 4px; padding: 5px 10px; }
QPushButton:focus { border-color: @accent; }
QPushButton[role="link"], QToolButton[role="link"] { color: @link; background: transparent; border: none; text-align: left; padding: 4px 2px; }
QPushButton[role="secondary"] { color: @secondary; background: transparent; border: none; }
QPushButton[role="accent"] { color: @accent; background: transparent; border: none; text-align: left; }
QPushButton[role="link"]:focus, QPushButton[role="secondary"]:focus, QPushButton[role="accent"]:focus { border: 1px dotted @accent; }
QToolButton { background: transparent; border: none; }
QToolButton:focus { border: 1px solid @accent; border-radius: 4px; }
QLineEdit, QPlainTextEdit, QComboBox, QDateTimeEdit, QListView {
  color: #ff000000; background-color: #ffffffff; selection-background-color: @accent; border: 1px solid @secondary; border-radius: 3px; }
QComboBox QAbstractItemView { color: #ff000000; background-color: #ffffffff; }
QLineEdit[role="secondary"] { color: @secondary; }
QLineEdit[marked="true"] { border-bottom: 1px solid #fff01818; }
QCheckBox[marked="true"] { border-bottom: 1px solid #fff01818; }
QLineEdit[role="green"] { color: @green; }
QMessageBox { background-color: @card; }
)");
    const std::pair<const char*, Palette::Role> tokens[] = {
        { "@panel", Palette::PanelBackground },
        { "@card", Palette::CardBackground },
        { "@inner", Palette::InnerBackground },
        { "@text", Palette::Text },
        { "@secondary", Palette::SecondaryText },
        { "@accent", Palette::Accent },
        { "@green", Palette::Green },
        { "@warning", Palette::Warning },
        { "@link", Palette::Link },
    };
    for (const auto& [token, entry] : tokens)
        sheet.replace(QLatin1String(token), p[entry].name(QColor::HexArgb));
    return sheet;
}

} // namespace kestrova
