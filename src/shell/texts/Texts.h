#pragma once

#include <QString>

namespace kestrova::texts {

// The translation context of every interface text.
inline constexpr char kContext[] = "Kestrova";

// The interface text whose English form is `english`, in the current language.
// Every English text is listed once in Texts.cpp, where the translation tools
// find it; code anywhere asks for it by its English form.
QString tr(const char* english);
// For an English text that needs different translations in different places.
QString tr(const char* english, const char* disambiguation);

// Whether the table lists the text (tests check the texts code asks for).
bool isKnown(const char* english, const char* disambiguation = nullptr);

} // namespace kestrova::texts
