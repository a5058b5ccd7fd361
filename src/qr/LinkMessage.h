#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrova {

// A text given to the client from outside (its command line, or another
// start's), and why it is no link when none of the scan readers takes it.
struct LinkText {
    QString text;
    const char* problem = nullptr; // an English text of texts::tr, with the text as %1

    // The problem in the current interface language, the text cut short.
    QString problemText() const;
    bool operator==(const LinkText&) const = default;
};

// What a later start hands to the running client: its links in UTF-8, each
// ended by a NUL byte (no link holds one).
struct LinkMessage {
    QList<LinkText> links;
    // Set when the whole message is refused: too long, or not texts.
    const char* problem = nullptr;

    static QByteArray write(const QStringList& texts);
    static LinkMessage read(const QByteArray& message);
    // Each text as a link, or why it is none.
    static QList<LinkText> check(const QStringList& texts);
};

} // namespace kestrova
