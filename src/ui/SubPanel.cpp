/*
 * Gives the panels a common frame: a header with back button and title above a scrolling column of
 * rows, and helpers that append captions, fields, hints, buttons and check boxes to it. Rows
 * appear in the order of the calls. Texts go through the panel's text binder, and closing goes
 * through the navigator, which knows the panel by its object name.
 */
#include "ui/SubPanel.h"

#include "navigation/Navigator.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

SubPanel::SubPanel(Navigator& navigator, const QString& name, const char* title, QWidget* parent)
    : QFrame(parent)
    , m_navigator(navigator)
    , m_texts(new TextBinder(this))
{
    // This name is also the view name handed to fadeOut() by the back button, so it must not be
    // changed later.
    setObjectName(name);
    setRole(this, role::Card);
    hide();

    m_back = makeGlyphButton(this, QStringLiteral("ButtonBack"), QStringLiteral("\u2039"));
    m_texts->name(m_back, "Back");
    m_title = makeLabel(this, QStringLiteral("LabelTitle"));
    QFont font = m_title->font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    m_title->setFont(font);
    m_title->setWordWrap(true);
    m_texts->text(m_title, title);
    connect(m_back, &QToolButton::clicked, this, [this] { m_navigator.fadeOut(objectName()); });

    auto* header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addWidget(m_title, 1);

    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    auto* body = new QWidget;
    m_rows = new QVBoxLayout(body);
    m_rows->setContentsMargins(12, 4, 12, 12);
    m_rows->setSpacing(4);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollRows"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(body);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(header);
    layout->addWidget(scroll, 1);
}

QLabel* SubPanel::addCaption(const QString& objectName, const char* english)
{
    QLabel* label = makeLabel(this, objectName, nullptr, true);
    m_texts->text(label, english);
    m_rows->addWidget(label);
    return label;
}

QLineEdit* SubPanel::addField(const QString& objectName, const char* prompt, bool masked)
{
    QLineEdit* edit = makeEdit(this, objectName, masked);
    m_texts->prompt(edit, prompt);
    // Only masked fields get the button that reveals their text.
    if (masked)
        addShowHideButton(edit, *m_texts);
    m_rows->addWidget(edit);
    return edit;
}

QLabel* SubPanel::addHint(const QString& objectName, const char* english)
{
    QLabel* label = makeLabel(this, objectName, role::Secondary, true);
    m_texts->text(label, english);
    m_rows->addWidget(label);
    return label;
}

QPushButton* SubPanel::addAction(const QString& objectName, const char* english)
{
    QPushButton* button = makeButton(this, objectName);
    m_texts->text(button, english);
    m_rows->addSpacing(8);
    m_rows->addWidget(button);
    return button;
}

// The text is a separate label because a QCheckBox does not wrap its own. The buddy link and the
// event filter make a click on the label act on the box, and the box, having no text, gets the
// same words as its accessible name.
QCheckBox* SubPanel::addCheck(
    QBoxLayout* into, QWidget* parent, const QString& objectName, const char* english, const char* role)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(objectName);
    QLabel* label = makeLabel(parent, objectName + QStringLiteral("Text"), role, true);
    label->setBuddy(check);
    label->installEventFilter(this);
    m_texts->text(label, english);
    m_texts->name(check, english);
    if (role != nullptr)
        setRole(check, role);
    auto* line = new QHBoxLayout;
    line->addWidget(check, 0, Qt::AlignTop);
    line->addWidget(label, 1);
    into->addLayout(line);
    return check;
}

// Toggles the box whose label was clicked, unless it is disabled, and still passes the event on. A
// subclass that overrides this must call it for events it does not handle, or clicks on the texts
// stop working.
bool SubPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            if (auto* check = qobject_cast<QCheckBox*>(label->buddy()); check && check->isEnabled())
                check->toggle();
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Can share the edit with other buttons: the first call lays out a row with a leading stretch that
// pushes buttons to the right, and later ones add to that row.
QToolButton* addShowHideButton(QLineEdit* edit, TextBinder& texts)
{
    QToolButton* button = makeGlyphButton(edit, QStringLiteral("ButtonShowHide"), QStringLiteral("\u25C9"));
    button->setCursor(Qt::ArrowCursor);
    // Without focus of its own, the button leaves the cursor in the edit when clicked.
    button->setFocusPolicy(Qt::NoFocus);
    texts.name(button, "Show or hide the password");
    auto* inside = qobject_cast<QHBoxLayout*>(edit->layout());
    if (inside == nullptr) {
        inside = new QHBoxLayout(edit);
        inside->setContentsMargins(0, 0, 2, 0);
        inside->setSpacing(0);
        inside->addStretch();
    }
    inside->addWidget(button);
    // Keeps the text clear of the buttons at 26 for each one; the stretch is not counted, so two
    // buttons give 52.
    edit->setTextMargins(0, 0, 26 * (inside->count() - 1), 0);
    QObject::connect(button, &QToolButton::clicked, edit, [edit] {
        edit->setEchoMode(edit->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
    });
    return button;
}

} // namespace kestrova
