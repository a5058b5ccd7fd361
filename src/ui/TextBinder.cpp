/*
 * Keeps the texts of one view in step with the interface language. Each setter wraps a widget and
 * its English text in a closure and hands it to add(), which runs it at once and stores it. When
 * the owner gets a LanguageChange event, apply() runs the stored closures again in the order they
 * were added. The closures hold guarded pointers, so a widget may be destroyed before the binder.
 */
#include "ui/TextBinder.h"

#include "texts/Texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace kestrova {

TextBinder::TextBinder(QWidget* owner)
    : QObject(owner)
{
    // The binder is a child of the owner and watches its events, so both share one lifetime and
    // the view needs no language handling of its own.
    owner->installEventFilter(this);
}

bool TextBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        apply();
    // The event is passed on rather than consumed, so the owner still handles its own language
    // change.
    return QObject::eventFilter(watched, event);
}

void TextBinder::add(std::function<void()> entry)
{
    // Running the entry before it is stored gives the widget its text straight away; callers need
    // no apply() after binding.
    entry();
    m_entries.push_back(std::move(entry));
}

void TextBinder::apply()
{
    for (const auto& entry : m_entries)
        entry();
}

void TextBinder::text(QLabel* label, const char* english)
{
    // Only the pointer `english` is kept, not a copy of its characters, so the text must outlive
    // the binder, as a string literal does.
    add([label = QPointer<QLabel>(label), english] {
        if (label)
            label->setText(texts::tr(english));
    });
}

void TextBinder::text(QAbstractButton* button, const char* english)
{
    add([button = QPointer<QAbstractButton>(button), english] {
        if (!button)
            return;
        button->setText(texts::tr(english));
        // Spaces that pad the visible caption are left out of the accessible name.
        button->setAccessibleName(texts::tr(english).trimmed());
    });
}

void TextBinder::prompt(QLineEdit* edit, const char* english)
{
    add([edit = QPointer<QLineEdit>(edit), english] {
        if (!edit)
            return;
        edit->setPlaceholderText(texts::tr(english));
        edit->setAccessibleName(texts::tr(english));
    });
}

void TextBinder::prompt(QPlainTextEdit* edit, const char* english)
{
    add([edit = QPointer<QPlainTextEdit>(edit), english] {
        if (!edit)
            return;
        edit->setPlaceholderText(texts::tr(english));
        edit->setAccessibleName(texts::tr(english));
    });
}

void TextBinder::name(QWidget* widget, const char* english)
{
    add([widget = QPointer<QWidget>(widget), english] {
        if (widget)
            widget->setAccessibleName(texts::tr(english));
    });
}

void TextBinder::tip(QWidget* widget, const char* english)
{
    add([widget = QPointer<QWidget>(widget), english] {
        if (widget)
            widget->setToolTip(texts::tr(english));
    });
}

void TextBinder::tool(QAbstractButton* button, const char* english)
{
    add([button = QPointer<QAbstractButton>(button), english] {
        if (!button)
            return;
        button->setAccessibleName(texts::tr(english));
        button->setToolTip(button->accessibleName());
    });
}

void TextBinder::items(QComboBox* combo, std::vector<const char*> english, std::function<int()> index)
{
    add([combo = QPointer<QComboBox>(combo), english = std::move(english), index = std::move(index)] {
        if (!combo)
            return;
        // clear() and addItem() change the current index; without the blocker, listeners would
        // take each refill for a choice by the user.
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const char* item : english)
            combo->addItem(texts::tr(item));
        // clear() has lost the combo's own position, so `index` must read it from somewhere else.
        // A result of -1 selects item 0, and 1 stays 1.
        const int position = index();
        combo->setCurrentIndex(position < 0 ? 0 : position);
    });
}

} // namespace kestrova
