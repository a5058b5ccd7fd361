#include "support/LedgerFixture.h"
#include "support/LedgerHarness.h"

#include "navigation/Views.h"
#include "ui/Theme.h"
#include "ui/ledger/RowListView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Every text in capitals: shows which texts follow a language change.
class ShoutingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
};

class LedgerPanelsTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        harness = std::make_unique<Harness>(*client);
        harness->show();
        answerAll(replies::kWallets, replies::addresses(),
            replies::history({ replies::transaction(102, QStringLiteral("-7")),
                replies::transaction(101, QStringLiteral("25.5")) }));
        run([this] { kvt().GetWallets(); });
        client->navigator().show(view::Kestrova);
    }
    void TearDown() override
    {
        harness.reset();
        LedgerTest::TearDown();
    }
    void clickRow(RowListView* list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_TRUE(client->tasks().waitForIdle());
    }
    std::unique_ptr<Harness> harness;
};

} // namespace

TEST_F(LedgerPanelsTest, ListsShowTheTablesAndPaintTheirRows)
{
    EXPECT_EQ(harness->wallets->list()->model()->rowCount(), 2);
    EXPECT_EQ(harness->addresses->list()->model()->rowCount(), 2);
    EXPECT_EQ(harness->history->list()->model()->rowCount(), 2);
    EXPECT_EQ(harness->addresses->height(), 245);
    EXPECT_EQ(harness->card->findChild<QLabel*>(QStringLiteral("LabelKvtAvailable"))->text(),
        QStringLiteral("150 KVT"));
    EXPECT_EQ(harness->wallets->list()->currentIndex().row(), 0);
    // As the window shows them: under its style sheet, in both themes.
    for (const QString& theme : { QStringLiteral("dark"), QStringLiteral("light") }) {
        client->session().setTheme(theme);
        harness->setStyleSheet(styleSheet(Palette::forTheme(theme)));
        const Palette palette = Palette::forTheme(theme);
        // The newest transaction is a debit: its amount in the warning colour, its date in the accent colour.
        EXPECT_GT(pixelsOfColour(harness->history->list(), 0, palette[Palette::Warning]), 0)
            << theme.toStdString();
        EXPECT_GT(pixelsOfColour(harness->history->list(), 0, palette[Palette::Accent]), 10)
            << theme.toStdString();
        EXPECT_GT(pixelsOfColour(harness->history->list(), 1, palette[Palette::Green]), 10)
            << theme.toStdString();
        EXPECT_EQ(pixelsOfColour(harness->history->list(), 1, palette[Palette::Warning]), 0)
            << theme.toStdString();
        const QImage image = harness->grab().toImage();
        if (const QByteArray path = qgetenv("KESTROVA_LEDGER_SNAPSHOT"); !path.isEmpty())
            image.save(QString::fromLocal8Bit(path) + u'-' + theme + QStringLiteral(".png"));
    }
}

// The boxes follow their rows up to their maximum; in a window taller than
// the default, the history box grows by as much.
TEST_F(LedgerPanelsTest, BoxesFollowTheirRowsAndGrowWithTheWindowsHeight)
{
    QStringList records;
    for (int id = 140; id > 100; --id)
        records += replies::transaction(id, QStringLiteral("1"));
    answerAll(replies::kWallets, replies::addresses(), u'[' + records.join(u',') + u']');
    run([this] { kvt().GetWallets(); });
    QCoreApplication::processEvents();
    const int before = harness->history->height();
    EXPECT_GE(before, 600);
    harness->resize(366, 656 + 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(harness->history->height(), before + 300);
    EXPECT_EQ(harness->addresses->height(), 245);
}

TEST_F(LedgerPanelsTest, TappingRowsChoosesWalletsAndCopies)
{
    sent();
    clickRow(harness->wallets->list(), 1);
    EXPECT_EQ(kvt().book().currentWallet(), 2);
    EXPECT_TRUE(types(sent()).contains(QStringLiteral("get_kestrova_wallet_addresses")));
    EXPECT_EQ(harness->card->findChild<QLabel*>(QStringLiteral("LabelKvtWalletName"))->text(),
        QStringLiteral("Savings"));

    clickRow(harness->history->list(), 0);
    EXPECT_EQ(client->banner().text(), QStringLiteral("Copied!"));
}

TEST_F(LedgerPanelsTest, ButtonsOpenTheirSubPanels)
{
    struct Case {
        QWidget* box;
        const char* button;
        QString view;
    };
    const Case cases[] = {
        { harness->wallets, "ButtonAddWallet", view::KvtAddWallet },
        { harness->wallets, "ButtonEditWallet", view::KvtEditWallet },
        { harness->wallets, "ButtonLockWallet", view::KvtEncryptWallet },
        { harness->addresses, "ButtonAddAddress", view::KvtAddAddress },
        { harness->history, "ButtonKvtDateRange", view::KvtDateRange },
        { harness->card, "ButtonSendKvt", view::SendKvt },
        { harness->card, "ButtonExchangeKvtToBtc", view::ExchangeKvtToBtc },
        { harness->card, "ButtonExchangeKvtToPkoin", view::ExchangeKvtToPkoin },
        { harness->fiat, "ButtonWithdrawal", view::Withdrawal },
        { harness->fiat, "ButtonBuyKvt", view::BuyKvt },
        { harness->fiat, "ButtonFiatDateRange", view::FiatDateRange },
    };
    for (const Case& c : cases) {
        auto* button = c.box->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        button->click();
        EXPECT_TRUE(client->navigator().isVisible(c.view)) << c.button;
    }

    // A sub-panel's confirm button runs its operation and fades it out.
    QWidget* addWallet = nullptr;
    for (QWidget* panel : std::as_const(harness->subPanels)) {
        if (panel->objectName() == view::KvtAddWallet)
            addWallet = panel;
    }
    ASSERT_NE(addWallet, nullptr);
    addWallet->findChildren<QLineEdit*>().at(0)->setText(QStringLiteral("Travel"));
    EXPECT_EQ(kvt().forms.walletName.text(), QStringLiteral("Travel"));
    // The exchange panels read what the service has available.
    ASSERT_TRUE(client->tasks().waitForIdle());
    sent();
    addWallet->findChild<QPushButton*>(QStringLiteral("ButtonConfirm"))->click();
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_EQ(types(sent()).first(), QStringLiteral("create_wallet_kestrova"));
}

TEST_F(LedgerPanelsTest, EveryControlHasAnAccessibleNameThatFollowsTheLanguage)
{
    QList<QWidget*> controls;
    for (QWidget* widget : harness->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
            || qobject_cast<RowListView*>(widget))
            controls.append(widget);
    }
    ASSERT_GT(controls.size(), 30);
    for (QWidget* control : std::as_const(controls)) {
        if (control->parentWidget() != nullptr && qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue; // inside a date edit
        // A button's text names it where no accessible name is set.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const QString name
            = control->accessibleName().isEmpty() && button ? button->text() : control->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
    }

    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    const QString title = harness->wallets->findChildren<QLabel*>().first()->text();
    const QString search
        = harness->history->findChild<QAbstractButton*>(QStringLiteral("ButtonKvtSearch"))->accessibleName();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(title, QStringLiteral("KESTROVA WALLETS"));
    EXPECT_EQ(search, QStringLiteral("SEARCH"));
    EXPECT_EQ(
        harness->history->findChild<QAbstractButton*>(QStringLiteral("ButtonKvtSearch"))->accessibleName(),
        QStringLiteral("Search"));
}

TEST_F(LedgerPanelsTest, ThemeChangeRecoloursBoxesAndRows)
{
    client->session().setTheme(QStringLiteral("dark"));
    const QColor dark = harness->wallets->palette().color(QPalette::Window);
    client->session().setTheme(QStringLiteral("light"));
    EXPECT_NE(harness->wallets->palette().color(QPalette::Window), dark);
    EXPECT_EQ(harness->wallets->palette().color(QPalette::Window), Palette::light()[Palette::CardBackground]);
    const auto row = kvt().book().walletModel().index(0).data(ListModel::RowRole).value<rows::Row>();
    EXPECT_EQ(row.items.first().colour, Palette::light()[Palette::SecondaryText]);
}
