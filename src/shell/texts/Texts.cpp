#include "shell/texts/Texts.h"

#include <QCoreApplication>
#include <QSet>

#include <cstring>

namespace kestrova::texts {

namespace {

struct Entry {
    const char* english;
    const char* disambiguation = nullptr;
};

// Every interface text, grouped by the view that shows it. Each entry is
// written out so the translation tools find it; QT_TRANSLATE_NOOP3 adds the
// disambiguation of a text that differs by place.
const Entry kEntries[] = {
    // Log-in panel
    { QT_TRANSLATE_NOOP("Kestrova", "Registration") },
    { QT_TRANSLATE_NOOP("Kestrova", "Forgot your password?") },
    { QT_TRANSLATE_NOOP("Kestrova", "Password") },
    { QT_TRANSLATE_NOOP("Kestrova", "E-mail") },
    { QT_TRANSLATE_NOOP("Kestrova", "Sign in") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter your e-mail") },
    { QT_TRANSLATE_NOOP("Kestrova", "Enter the correct password ...") },
    { QT_TRANSLATE_NOOP("Kestrova", "The username or password entered is incorrect.") },
    // Notifications
    { QT_TRANSLATE_NOOP("Kestrova", "You have a new transaction: ") },
    // Side menu
    { QT_TRANSLATE_NOOP("Kestrova", "Do you really want to exit the application?") },
};

} // namespace

// Translates one text at the moment of the call. The result is a separate QString, so a label
// already set keeps its old words when the language changes and the caller has to ask again. The
// argument must be the English form exactly as listed, spaces and punctuation included: "Available
// : ", "Available :" and "Available:" are three different keys. Placeholders come back unfilled,
// so for "A phrase has 24 words; this one has %1." the number goes in with arg() after
// translating; the filled-in sentence would match no key.
QString tr(const char* english)
{
    // Qt tries the installed translators and, when none has this text in this context, returns the
    // English source itself, so a gap in a translation shows as English and not as an empty
    // string. The same happens to a misspelt or unlisted text, so such a slip stays silent here
    // and isKnown is the way to notice it. The context is matched exactly: if kContext and the
    // "Kestrova" written in the table's macros drift apart, lookups miss and the interface stays
    // in English. Qt reads the bytes as UTF-8, which matters for rows with curly quotes.
    return QCoreApplication::translate(kContext, english);
}

// Serves an English text that needs more than one translation. The disambiguation is part of the
// key and is not shown to the user; it must equal the one given to the translation tools for that
// text. Passing null makes this the same lookup as the one-argument form, because null is Qt's own
// default for that parameter. Neither pointer has to outlive the call, as the result is a QString
// of its own.
QString tr(const char* english, const char* disambiguation)
{
    // The count argument of translate stays at its default of -1, which means no plural handling:
    // a %n in the text would not be replaced, and the translation cannot vary with a number. A
    // text that reports an amount needs %1 and a wording that fits every value. When no translator
    // has an answer, the result is the English text alone, without the disambiguation.
    return QCoreApplication::translate(kContext, english, disambiguation);
}

// Answers whether the table has a row for exactly this text and disambiguation. Only the table is
// consulted, so true says nothing about a translation being there, and false does not stop tr from
// returning the text. The English text must not be null, because it goes straight to strcmp,
// whereas a null disambiguation is allowed and asks for a row that has none. Ask with the raw
// form, before any substitution: the row holds "%1", not the number that replaces it.
bool isKnown(const char* english, const char* disambiguation)
{
    // A plain scan in table order with no index, so the cost grows with the table, and an unknown
    // text is compared with every row before the answer is false. The first match ends the loop,
    // so listing the same text twice, for instance under two views, does not change the answer.
    // The order of rows affects only how soon a match is found, which leaves them free to be
    // grouped by view.
    for (const Entry& entry : kEntries) {
        // strcmp compares bytes, so case, spaces and quote characters all count: "Encrypt wallet"
        // and "Encrypt Wallet" are separate rows, as are "Enter your e-mail" and "Enter your
        // email". Asking with a straight apostrophe would not find the row that has the curly one
        // in "operator’s". Comparing the pointers instead would not do, since equal literals in
        // different source files need not share an address. On a mismatch the row is skipped
        // without looking at its disambiguation.
        if (std::strcmp(entry.english, english) != 0)
            continue;
        // Whether both are null or both are set is tested first, because strcmp must not get a
        // null pointer. Take the row "Password", which has no disambiguation. Asking for
        // "Password" alone gives true == true, and the null check then settles it as a match.
        // Asking for "Password" with "login" gives true == false, so the row fails before strcmp
        // is reached. An empty disambiguation is not null: it counts as set and fails on this row
        // too. A failure here does not end the search, as a later row may hold the same English
        // text with another disambiguation.
        if ((entry.disambiguation == nullptr) == (disambiguation == nullptr)
            && (disambiguation == nullptr || std::strcmp(entry.disambiguation, disambiguation) == 0))
            return true;
    }
    // Reached when no row fits, which covers two cases the caller cannot tell apart: the English
    // text is absent, or it is listed but with a different disambiguation. The rows above use
    // QT_TRANSLATE_NOOP, which leaves the disambiguation null, so with this table a non-null one
    // ends here whatever the text.
    return false;
}

} // namespace kestrova::texts
