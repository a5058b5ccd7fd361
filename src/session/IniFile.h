#pragma once

#include <QList>
#include <QString>

namespace kestrova {

// A small INI text file: "[section]" lines, then "key=value" lines, values as
// plain text. The whole file is kept in memory and rewritten whole by save(),
// through a temporary file and a rename so a failed write never leaves half a file,
// readable and writable by its owner only.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path)
        : m_path(std::move(path))
    {
    }

    const QString& path() const { return m_path; }

    // Reads the file; a missing or unreadable file leaves it empty (false).
    bool load();
    bool save() const;

    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QString text() const;
    void parse(const QString& text);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };
    const Entry* find(const QString& section, const QString& key) const;

    QString m_path;
    QList<Section> m_sections;
};

} // namespace kestrova
