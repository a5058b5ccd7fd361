/*
 * Keeps controls and fields in step. Each bind copies the field into the control before
 * connecting, so that first copy is not sent back. Where edits flow both ways, the control is set
 * only if its value differs, which ends the echo of its own change.
 */
#include "ui/Binding.h"

#include "values/Field.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kestrova {

void bind(QLineEdit* edit, TextField& field)
{
    edit->setText(field.text());
    QObject::connect(&field, &TextField::changed, edit, [edit](const QString& text) {
        if (edit->text() != text)
            edit->setText(text);
    });
    QObject::connect(edit, &QLineEdit::textChanged, &field, &TextField::setText);
}

void bind(QPlainTextEdit* edit, TextField& field)
{
    edit->setPlainText(field.text());
    // Setting the same text again would reset the cursor and the undo history while the user
    // types.
    QObject::connect(&field, &TextField::changed, edit, [edit](const QString& text) {
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    });
    QObject::connect(
        edit, &QPlainTextEdit::textChanged, &field, [edit, &field] { field.setText(edit->toPlainText()); });
}

// One way only: a label has no edits to send back.
void bind(QLabel* label, TextField& field)
{
    label->setText(field.text());
    QObject::connect(&field, &TextField::changed, label, &QLabel::setText);
}

void bind(QAbstractButton* checkable, FlagField& field)
{
    checkable->setChecked(field.value());
    QObject::connect(&field, &FlagField::changed, checkable, [checkable](bool value) {
        if (checkable->isChecked() != value)
            checkable->setChecked(value);
    });
    QObject::connect(checkable, &QAbstractButton::toggled, &field, &FlagField::setValue);
}

// Fill the combo before binding it. An empty one stays at index -1, and its first item would then
// select index 0 and write that to the field.
void bind(QComboBox* combo, ChoiceField& field)
{
    combo->setCurrentIndex(field.index());
    QObject::connect(&field, &ChoiceField::changed, combo, [combo](int index) {
        if (combo->currentIndex() != index)
            combo->setCurrentIndex(index);
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, &field, &ChoiceField::setIndex);
}

void bind(QDateTimeEdit* edit, DateTimeField& field)
{
    // An invalid value leaves the edit at its own date, which reaches the field only once the edit
    // changes.
    if (field.value().isValid())
        edit->setDateTime(field.value());
    QObject::connect(&field, &DateTimeField::changed, edit, [edit](const QDateTime& value) {
        if (edit->dateTime() != value)
            edit->setDateTime(value);
    });
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, &field, &DateTimeField::setValue);
}

} // namespace kestrova
