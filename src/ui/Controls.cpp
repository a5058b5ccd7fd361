/*
 * Creates the basic controls with an object name and a shared set of defaults. The parent widget
 * owns the result, and the caller adds texts, layout and connections.
 */
#include "ui/Controls.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kestrova {

QLabel* makeLabel(QWidget* parent, const QString& objectName, const char* role, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(wrap);
    // Labels show service replies and scanned codes: markup in them is text.
    label->setTextFormat(Qt::PlainText);
    // A null role leaves the label without one; setRole is not called.
    if (role != nullptr)
        setRole(label, role);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool masked)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const char* role)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    if (role != nullptr)
        setRole(button, role);
    return button;
}

QToolButton* makeGlyphButton(QWidget* parent, const QString& objectName, const QString& glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(glyph);
    button->setCursor(Qt::PointingHandCursor);
    // Strong focus accepts a click as well as Tab, while a tool button by default takes Tab alone.
    button->setFocusPolicy(Qt::StrongFocus);
    // Works on a copy of the button's font, so the family stays: 10 points become 13.
    QFont font = button->font();
    font.setPointSize(font.pointSize() + 3);
    button->setFont(font);
    return button;
}

} // namespace kestrova
