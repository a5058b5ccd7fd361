/*
 * Guards the layering of the source tree by reading its files as text and looking at their include
 * lines. One test forbids quoted includes that point to a higher layer, the other forbids
 * angle-bracket includes of widget headers in the core folders. Nothing is preprocessed, so an
 * include inside an inactive #if block counts as well.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(KESTROVA_SOURCE_DIR);

struct Include {
    QString file;
    QString header;
    bool quoted;
};

QList<Include> includesBelow(const QString& folder)
{
    // For #include "app/App.h" the first group is the quote sign and the second app/App.h. The
    // multiline option lets ^ match at the start of each line rather than only at the start of the
    // file.
    static const QRegularExpression line(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
        QRegularExpression::MultilineOption);
    QList<Include> found;
    QDirIterator it(kSource + u'/' + folder, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = line.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            found.append({ QDir(kSource).relativeFilePath(file.fileName()), m.captured(2), m.captured(1) == u"\"" });
        }
    }
    return found;
}

// The headers of the Qt modules that make widgets.
QSet<QString> widgetHeaders()
{
    QSet<QString> headers;
    for (const char* folder : KESTROVA_WIDGET_INCLUDE_DIRS) {
        const QString path = QString::fromLatin1(folder);
        const QString module = QDir(path).dirName();
        for (const QString& name : QDir(path).entryList(QDir::Files)) {
            // Qt headers can be included with or without their module, so a folder named QtWidgets
            // adds both QWidget and QtWidgets/QWidget.
            headers.insert(name);
            headers.insert(module + u'/' + name);
        }
    }
    return headers;
}

} // namespace

TEST(Layers, LowerLayersIncludeNothingAbove)
{
    // Folders are searched with their subfolders, so files in coins/codec must meet both their own
    // stricter rule and the one for coins.
    const struct {
        const char* folder;
        std::vector<const char*> forbidden;
    } rules[] = {
        { "shell", { "account/", "ledger/", "coins/", "payments/", "qr/", "ui/", "app/" } },
        { "coins/codec", { "payments/", "ledger/", "account/", "qr/", "ui/", "app/" } },
        { "account", { "ui/", "app/" } },
        { "ledger", { "ui/", "app/" } },
        { "coins", { "ui/", "app/" } },
        { "payments", { "ui/", "app/" } },
        { "qr", { "ui/", "app/" } },
        { "ui", { "app/" } },
    };
    for (const auto& rule : rules) {
        const QList<Include> includes = includesBelow(QLatin1String(rule.folder));
        // A folder that was renamed or emptied would otherwise pass with nothing checked.
        EXPECT_FALSE(includes.isEmpty()) << rule.folder;
        for (const Include& include : includes) {
            // The forbidden prefixes are project paths, which are written in quotes; angle-bracket
            // includes are left to the test below.
            if (!include.quoted)
                continue;
            for (const char* prefix : rule.forbidden) {
                EXPECT_FALSE(include.header.startsWith(QLatin1String(prefix)))
                    << include.file.toStdString() << " includes " << include.header.toStdString();
            }
        }
    }
}

TEST(Layers, CoreIncludesNoWidgetHeader)
{
    const QSet<QString> widgets = widgetHeaders();
    // With an empty set no include could fail, so a header known to be a widget header must be in
    // it first.
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget")));
    for (const char* folder : { "shell", "account", "ledger", "coins", "payments", "qr" }) {
        for (const Include& include : includesBelow(QLatin1String(folder))) {
            if (!include.quoted) {
                EXPECT_FALSE(widgets.contains(include.header))
                    << include.file.toStdString() << " includes " << include.header.toStdString();
            }
        }
    }
}
