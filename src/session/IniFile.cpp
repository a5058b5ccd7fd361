/*
 * Parses INI text into an ordered list of sections and writes that list back as text. load()
 * decodes the file for parse(), which stores through setValue(), the same route callers use for
 * changes; save() writes what text() builds. Section and key names match without regard to case,
 * and the spelling met first stays. Comment lines and lines that hold no entry are not kept, so a
 * load followed by a save drops them.
 */
#include "session/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace kestrova {

bool IniFile::load()
{
    m_sections.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // One invalid UTF-8 sequence rejects the whole file: the sections stay empty, as for a missing
    // file.
    if (decoder.hasError())
        return false;
    parse(text);
    return true;
}

void IniFile::parse(const QString& text)
{
    m_sections.clear();
    Section* current = nullptr;
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toString();
            auto it = std::find_if(m_sections.begin(), m_sections.end(),
                [&](const Section& s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; });
            // A section header met again continues the first section of that name, so their
            // entries merge and the later value of a repeated key wins.
            if (it == m_sections.end()) {
                m_sections.append(Section { name, {} });
                // This pointer holds only until the list grows. Each append here sets it anew, and
                // setValue() below finds the section already present, so it adds none.
                current = &m_sections.last();
            } else {
                current = &*it;
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips entries before the first section header, lines without "=" and lines with nothing
        // before it.
        if (current == nullptr || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // Only the first "=" divides: "a=b=c" gives the key "a" and the value "b=c". A space right
        // after the "=" stays in the value, while those at the line's end are already trimmed.
        const QString value = line.mid(eq + 1).toString();
        setValue(current->name, key, value);
    }
}

QString IniFile::text() const
{
    QString out;
    for (const Section& section : m_sections) {
        out += u'[' + section.name + QStringLiteral("]\n");
        for (const Entry& entry : section.entries)
            out += entry.key + u'=' + entry.value + u'\n';
        out += u'\n';
    }
    return out;
}

bool IniFile::save() const
{
    if (m_path.isEmpty())
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(text().toUtf8());
    // commit() also fails when an earlier write failed, so the result of write() needs no check of
    // its own.
    return file.commit();
}

// The entry returned lies inside the lists, so use it before the next setValue(), parse() or
// load().
const IniFile::Entry* IniFile::find(const QString& section, const QString& key) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entry& e : s.entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return &e;
        }
    }
    return nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const Entry* entry = find(section, key);
    // A key that is present with an empty value gives the empty text, not the fallback.
    return entry ? entry->value : fallback;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return find(section, key) != nullptr;
}

bool IniFile::hasSection(const QString& section) const
{
    return std::any_of(m_sections.cbegin(), m_sections.cend(),
        [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // Line breaks would split a value into lines of their own.
    QString clean = value;
    clean.replace(u'\r', u' ');
    clean.replace(u'\n', u' ');
    for (Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (Entry& e : s.entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                e.value = clean;
                return;
            }
        }
        s.entries.append(Entry { key, clean });
        return;
    }
    m_sections.append(Section { section, { Entry { key, clean } } });
}

} // namespace kestrova
