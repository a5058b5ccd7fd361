/*
 * Reads the C++ sources under the source directory as text and holds their includes to a fixed
 * order of folders. A scan with a regular expression yields one record per include, and the folder
 * table gives each top folder a rank. Quoted includes are judged by comparing the ranks of the two
 * folders, while angle-bracket ones are looked up among the widget headers found on disk. The
 * judging function works on plain strings, so a table of invented includes tests it apart from the
 * real tree.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <optional>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(KESTROVA_SOURCE_DIR);

// One include directive as written. The file is relative to the source directory, so its first
// segment is the folder that has a rank.
struct Include {
    QString file;
    QString header;
    // True for "..." and false for <...>. The floor test looks only at the first sort, the widget
    // test only at the second.
    bool quoted;
};

// Works on text without a preprocessor, so an include inside an inactive #if block counts too,
// while one behind // does not match.
QList<Include> includesBelow(const QString& folder)
{
    // MultilineOption lets ^ match at each line start. Group 1 is the opening delimiter and group
    // 2 the path: #include "money/Rates.h" gives a quote mark and money/Rates.h.
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"), QRegularExpression::MultilineOption);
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
            found.append(
                { QDir(kSource).relativeFilePath(file.fileName()), m.captured(2), m.captured(1) == u"\"" });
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
        // The last path segment names the module, so a folder ending in QtWidgets yields both
        // QWidget and QtWidgets/QWidget, the two spellings an include can use.
        const QString module = QDir(path).dirName();
        for (const QString& name : QDir(path).entryList(QDir::Files)) {
            headers.insert(name);
            headers.insert(module + u'/' + name);
        }
    }
    return headers;
}

// The floors of src/, lowest first. An include goes to a lower floor or stays
// in its folder; folders on one floor do not include each other.
const struct Floor {
    // Matched exactly, case included, against the first segment of a path.
    const char* folder;
    // Folders with the same number share a floor and may not include each other.
    int rank;
} kFloors[] = {
    { "texts", 0 },
    { "values", 0 },
    { "navigation", 1 },
    { "desktop", 1 },
    { "net", 2 },
    { "session", 3 },
    { "screens", 4 },
    { "codec", 5 },
    { "money", 6 },
    { "lists", 7 },
    { "account", 8 },
    { "coins", 8 },
    { "fiat", 8 },
    { "payments", 8 },
    { "qr", 9 },
    { "ui", 10 },
    { "app", 11 },
};

std::optional<int> rankOf(QStringView folder)
{
    for (const Floor& floor : kFloors) {
        if (folder == QLatin1String(floor.folder))
            return floor.rank;
    }
    return std::nullopt;
}

// Returns a view into `path`, which must outlive it. "coins/KeyPhrase.h" gives "coins"; a bare
// "NodeLedger.h" has no slash and gives an empty view.
QStringView topFolder(QStringView path)
{
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? QStringView() : path.left(slash);
}

// Why a quoted include of `header` by `file` (both relative to src/) breaks
// the floors; empty when it does not.
QString breach(const QString& file, const QString& header)
{
    const QStringView from = topFolder(file);
    const QStringView to = topFolder(header);
    // A bare header name is taken as lying beside the including file. This exit comes before the
    // ranks are looked up, so neither case needs the folder to have a floor.
    if (to.isEmpty() || to == from)
        return {};
    const std::optional<int> fromRank = rankOf(from);
    const std::optional<int> toRank = rankOf(to);
    // Has to precede the comparisons below, which dereference both ranks.
    if (!fromRank || !toRank)
        return QStringLiteral("a folder without a floor");
    // For example, session (3) including codec (5) goes up, while coins (8) including payments (8)
    // goes sideways.
    if (*toRank > *fromRank)
        return QStringLiteral("goes up");
    if (*toRank == *fromRank)
        return QStringLiteral("goes sideways");
    return {};
}

} // namespace

// Shows that the check can fail: without it, a `breach` that accepted everything would leave the
// test on the real tree passing.
TEST(Layers, PlantedIncludesThatGoUpOrSidewaysAreFound)
{
    const struct {
        const char* file;
        const char* header;
        // The expected reason, empty where the include is allowed.
        const char* breach;
    } cases[] = {
        { "coins/NodeLedger.cpp", "money/Rates.h", "" },
        { "coins/NodeLedger.cpp", "coins/KeyPhrase.h", "" },
        { "ui/MainWindow.cpp", "session/Session.h", "" },
        { "coins/NodeLedger.cpp", "NodeLedger.h", "" },
        { "session/Session.cpp", "codec/Base58.h", "goes up" },
        { "session/Session.h", "net/ServiceCatalogue.h", "" },
        { "net/Requests.cpp", "session/Session.h", "goes up" },
        { "net/TokenExpiry.cpp", "navigation/Navigator.h", "" },
        { "navigation/Feedback.cpp", "net/Requests.h", "goes up" },
        { "navigation/Feedback.cpp", "desktop/Notifier.h", "goes sideways" },
        { "values/Field.cpp", "texts/Texts.h", "goes sideways" },
        { "screens/Screens.cpp", "session/SettingsFile.h", "" },
        { "money/Rates.cpp", "lists/Columns.h", "goes up" },
        { "payments/Payments.cpp", "qr/ScanReading.h", "goes up" },
        { "app/App.cpp", "ui/WindowParts.h", "" },
        { "coins/NodeLedger.cpp", "ui/NodeCoinPanel.h", "goes up" },
        { "coins/NodeLedger.cpp", "payments/Payments.h", "goes sideways" },
        { "payments/MarketData.cpp", "coins/NodeLedger.h", "goes sideways" },
        { "fiat/FiatLedger.cpp", "account/Account.h", "goes sideways" },
        { "coins/NodeLedger.cpp", "ledger/Columns.h", "a folder without a floor" },
        { "extra/Thing.cpp", "session/Session.h", "a folder without a floor" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(breach(QLatin1String(c.file), QLatin1String(c.header)), QLatin1String(c.breach))
            << c.file << " includes " << c.header;
    }
}

TEST(Layers, IncludesGoOnlyDownOrStayInTheirFolder)
{
    QSet<QString> folders;
    for (const QString& folder : QDir(kSource).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.insert(folder);
    // `remove` is true only for a name still in the set, so this finds floors without a folder and
    // folders listed twice. Whatever is left afterwards is a folder without a floor.
    for (const Floor& floor : kFloors)
        EXPECT_TRUE(folders.remove(QLatin1String(floor.folder))) << "no folder " << floor.folder;
    EXPECT_TRUE(folders.isEmpty()) << "folders without a floor: "
                                   << folders.values().join(u' ').toStdString();

    for (const Floor& floor : kFloors) {
        const QList<Include> includes = includesBelow(QLatin1String(floor.folder));
        // Guards against a scan that matches nothing, which would let the loop below pass without
        // checking.
        EXPECT_FALSE(includes.isEmpty()) << floor.folder;
        for (const Include& include : includes) {
            if (!include.quoted)
                continue;
            const QString why = breach(include.file, include.header);
            EXPECT_TRUE(why.isEmpty()) << include.file.toStdString() << " includes "
                                       << include.header.toStdString() << ": " << why.toStdString();
        }
    }
}

TEST(Layers, CoreIncludesNoWidgetHeader)
{
    const QSet<QString> widgets = widgetHeaders();
    // An empty or wrong header set would make each check below pass, so the test stops here unless
    // a known widget header was found.
    ASSERT_TRUE(widgets.contains(QStringLiteral("QWidget")));
    const int uiRank = *rankOf(u"ui");
    for (const Floor& floor : kFloors) {
        // Ranks 10 and up, ui and app, may use widgets; the folders below them may not.
        if (floor.rank >= uiRank)
            continue;
        for (const Include& include : includesBelow(QLatin1String(floor.folder))) {
            if (!include.quoted) {
                EXPECT_FALSE(widgets.contains(include.header))
                    << include.file.toStdString() << " includes " << include.header.toStdString();
            }
        }
    }
}
