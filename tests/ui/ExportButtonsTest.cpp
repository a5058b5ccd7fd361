#include "support/LedgerFixture.h"

#include "app/WindowPartsOf.h"
#include "lists/HistoryExport.h"
#include "navigation/Views.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace kestrova;

namespace {

// Answers the next save dialog with `path`; `offered` receives the file the
// dialog suggested.
void answerSaveDialog(const QString& path, std::shared_ptr<QString> offered, int tries = 300)
{
    QTimer::singleShot(10, qApp, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (tries > 0)
                answerSaveDialog(path, offered, tries - 1);
            return;
        }
        *offered = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().mid(3));
}

class HistoryNames : public test::LedgerTest {
protected:
    void loadKvt()
    {
        answerAll(test::replies::kWallets, test::replies::addresses(),
            test::replies::history({ test::replies::transaction(5, QStringLiteral("-25.5")) }));
        run([this] { kvt().GetWallets(); });
    }
};

// The window over the fake service, with the user's Documents folder in a
// temporary folder.
class ExportButtons : public HistoryNames {
protected:
    void SetUp() override
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        HistoryNames::SetUp();
        client->session().baseFolder = documents.path();
        window = std::make_unique<MainWindow>(windowPartsOf(*client));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->startup().isComplete(); }, 2000));
    }
    void TearDown() override
    {
        window.reset();
        HistoryNames::TearDown();
    }

    QTemporaryDir documents;
    QTemporaryDir chosen;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(HistoryNames, TheKvtNameKeepsTheRangeOfTheReadUntilTheNextRead)
{
    loadKvt();
    const QDate readFrom = kvt().range.from.value().date();
    const QDate readTo = kvt().range.to.value().date();
    const QString readName = csv::historyFileName(HistoryKind::Kvt, QStringLiteral("Main"), readFrom, readTo);
    EXPECT_EQ(kvt().historyFileName(), readName);

    kvt().range.to.setValue(kvt().range.to.value().addDays(-40));
    EXPECT_EQ(kvt().historyFileName(), readName) << "the table still holds the earlier range";

    run([this] { kvt().GetTransactions(kvt().book().currentWallet()); });
    EXPECT_EQ(kvt().historyFileName(),
        csv::historyFileName(
            HistoryKind::Kvt, QStringLiteral("Main"), readFrom.addDays(-40), readTo.addDays(-40)));
}

TEST_F(HistoryNames, TheFiatNameCarriesTheAccountAndTheRangeOfTheRead)
{
    client->session().user.name = QStringLiteral("Ada Lovelace");
    run([this] { fiat().GetFiatTransactions(); });
    client->session().user.name.clear();
    fiat().range.to.setValue(fiat().range.to.value().addDays(-5));
    EXPECT_TRUE(fiat().historyFileName().startsWith(QStringLiteral("Fiat-history_Ada Lovelace_")));
    EXPECT_TRUE(fiat().historyFileName().endsWith(
        QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv")));
}

TEST_F(ExportButtons, EachHistoryBoxSavesItsOwnHistoryWhereTheUserChooses)
{
    loadKvt();
    client->session().user.name = QStringLiteral("Ada");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const struct {
        const QString& panel;
        const char* button;
        QString suggested;
        const char* header;
        const char* record; // null: the history is empty
    } cases[] = {
        { view::Kestrova, "ButtonKvtExportHistory", kvt().historyFileName(), "Date,Address,Amount (KVT),",
            ",-25.5,0.26,25.24,PAY-1,rent,5\r\n" },
        { view::Bitcoin, "ButtonExportHistory",
            QStringLiteral("BTC-history_") + today + QStringLiteral(".csv"), "Date,Address,Amount (BTC),",
            nullptr },
        { view::Pocketcoin, "ButtonExportHistory",
            QStringLiteral("PKOIN-history_") + today + QStringLiteral(".csv"), "Date,Address,Amount (PKOIN),",
            nullptr },
        { view::Fiat, "ButtonFiatExportHistory", fiat().historyFileName(),
            "Date,Transaction ID,Amount (USD),", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QWidget* panel = window->findChild<QWidget*>(c.panel);
        ASSERT_NE(panel, nullptr);
        auto* button = panel->findChild<QToolButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), QStringLiteral("Save history as CSV"));

        const QString path = chosen.filePath(c.suggested);
        auto offered = std::make_shared<QString>();
        answerSaveDialog(path, offered);
        button->click();
        EXPECT_EQ(*offered, QDir(documents.path()).filePath(c.suggested));
        const QString text = readText(path);
        EXPECT_TRUE(text.startsWith(QLatin1String(c.header))) << text.toStdString();
        if (c.record != nullptr)
            EXPECT_TRUE(text.endsWith(QLatin1String(c.record))) << text.toStdString();
        else
            EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1) << text.toStdString();
        EXPECT_EQ(client->banner().text(), QStringLiteral("The history was saved to ") + path);
    }
}
