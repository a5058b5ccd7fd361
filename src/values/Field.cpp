/*
 * Stores a differing value before emitting, so slots that read the field see the new value and
 * fields that set each other come to rest.
 */
#include "values/Field.h"

namespace kestrova {

void TextField::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit changed(m_text);
}

void FlagField::setValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit changed(m_value);
}

void ChoiceField::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit changed(m_index);
}

void DateTimeField::setValue(const QDateTime& value)
{
    // Compares instants: the same moment in another time zone is no change.
    if (m_value == value)
        return;
    m_value = value;
    emit changed(m_value);
}

} // namespace kestrova
