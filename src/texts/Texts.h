#pragma once

#include <QString>

#include <span>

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

struct Entry {
    const char* english;
    const char* disambiguation = nullptr;
};
// The whole table, in the order of the views.
std::span<const Entry> entries();

// "ru", "uk", "en", "de", "es": the languages with a text set.
inline constexpr const char* kLanguages[] = { "ru", "uk", "en", "de", "es" };

} // namespace kestrova::texts
