#pragma once

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kestrova {

class ChoiceField;
class DateTimeField;
class FlagField;
class TextField;

// Two-way bindings between a control and the field behind it. The control
// follows every change of the field; the user's edits go to the field.
void bind(QLineEdit* edit, TextField& field);
void bind(QPlainTextEdit* edit, TextField& field);
void bind(QLabel* label, TextField& field);
void bind(QAbstractButton* checkable, FlagField& field);
void bind(QComboBox* combo, ChoiceField& field);
void bind(QDateTimeEdit* edit, DateTimeField& field);

} // namespace kestrova
