/*
 * Drives the KVT and fiat ledgers end to end: a local service answers, a signed-in client holds
 * the state and the harness shows it in real widgets. SetUp starts these in that order and reads
 * the wallets once, so a test begins with a filled ledger. Tests then act through buttons, list
 * selections or commands given to the service, wait until the client's tasks are idle, and compare
 * the wallet book, the models, the widgets and the collected notices. Without that wait the checks
 * would race the requests.
 */
#include "support/LedgerHarness.h"
#include "support/SignedInClient.h"

#include "account/Account.h"
#include "coins/KvtLedger.h"
#include "fiat/FiatLedger.h"
#include "navigation/Views.h"
#include "net/CurlTransport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Keeps the body of each notice in order of arrival and drops the title, so tests can count
// notices as well as read them.
class CountingNotifier : public Notifier {
public:
    void notify(const QString&, const QString& body) override { bodies.append(body); }
    QStringList bodies;
};

// The demo account signed in against the bundled service, with the ledger's
// real boxes on the offscreen platform.
class LedgerServiceTest : public ::testing::Test {
protected:
    // The order matters: the client signs in to the running service, and the harness is built on
    // the client. A failed assertion here makes the test framework skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(service.start());
        // The plain pointer is taken before ownership moves to the client, as the unique_ptr is
        // empty afterwards.
        auto notifier = std::make_unique<CountingNotifier>();
        notices = notifier.get();
        client = signedIn(service, m_dir.path(), std::move(notifier));
        ASSERT_FALSE(client->session().token.isEmpty());
        kvt().range.reset();
        fiat().range.reset();

        harness = std::make_unique<Harness>(*client);
        harness->show();
        client->navigator().show(view::Kestrova);
        refresh();
    }
    void TearDown() override
    {
        // The harness was built on the client, so it goes first. The folder and the service are
        // members declared before both and are destroyed later, with the fixture.
        harness.reset();
        client.reset();
    }

    // Runs the body as a client task and waits up to 30 seconds for the client to become idle. On
    // a timeout the assertion leaves just this helper; the calling test goes on with a recorded
    // failure.
    void run(std::function<void()> body)
    {
        client->tasks().start(std::move(body));
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    void refresh()
    {
        kvt().refreshKvt();
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    QStringList walletNames()
    {
        QStringList names;
        // Table rows count from 1, so the loop includes rowCount(); the list models shown in the
        // widgets count from 0.
        for (int row = 1; row <= kvt().book().wallets().rowCount(); ++row)
            names << kvt().book().wallets().text(row, column::kvtWallet::DisplayName);
        return names;
    }
    // Sub-panels carry their view name as object name. The first match is returned, or null when
    // none has that name.
    QWidget* subPanel(const QString& name)
    {
        for (QWidget* panel : std::as_const(harness->subPanels)) {
            if (panel->objectName() == name)
                return panel;
        }
        return nullptr;
    }
    void clickButton(QWidget* box, const char* name)
    {
        // The search covers nested children and accepts any kind of button with this object name.
        auto* button = box->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // Goes the way of the user: opens the sub-panel from the wallet box, fills it, confirms and
    // waits for the reply and the reads that follow. The two fields are found by position, the
    // name first; the second is cleared so that nothing is left in it from before.
    void createWallet(const QString& name)
    {
        clickButton(harness->wallets, "ButtonAddWallet");
        QWidget* panel = subPanel(view::KvtAddWallet);
        panel->findChildren<QLineEdit*>().at(0)->setText(name);
        panel->findChildren<QLineEdit*>().at(1)->clear();
        panel->findChild<QPushButton*>(QStringLiteral("ButtonConfirm"))->click();
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }
    void clickRow(RowListView* list, int row)
    {
        // visualRect() gives viewport coordinates, so a row outside the visible part has to be
        // scrolled in first or the click would miss it. Rows count from 0 here.
        list->scrollTo(list->model()->index(row, 0));
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_TRUE(client->tasks().waitForIdle(30000));
    }

    KvtLedger& kvt() { return client->kvt(); }
    FiatLedger& fiat() { return client->fiat(); }

    LocalService service;
    QTemporaryDir m_dir;
    std::unique_ptr<App> client;
    std::unique_ptr<Harness> harness;
    // Borrowed from the notifier handed to the client, so it must not be used once the client is
    // gone.
    CountingNotifier* notices = nullptr;
};

} // namespace

// Checks what the first read in SetUp brought in. The rate line turns the service's rate around: 1
// / 0.90 = 1.111, shown as 1.11.
TEST_F(LedgerServiceTest, DemoWalletsAddressesAndHistoryAreListed)
{
    EXPECT_EQ(walletNames(), QStringList({ "Main", "Savings" }));
    EXPECT_EQ(harness->wallets->list()->model()->rowCount(), 2);
    EXPECT_EQ(harness->wallets->list()->currentIndex().row(), 0);
    EXPECT_GE(kvt().book().addresses().rowCount(), 2);
    EXPECT_GE(kvt().history().rowCount(), 3);
    EXPECT_TRUE(kvt().available(KvtLedger::MainList).text().endsWith(QStringLiteral(" KVT")));
    // The bundled service counts 0.90 KVT to the dollar.
    EXPECT_EQ(kvt().rateLine.text(), QStringLiteral("1 KVT = 1 CHF = 1.11 USD"));
    // The first read has nothing to compare with, so the transactions it finds are not news.
    EXPECT_TRUE(notices->bodies.isEmpty());
}

TEST_F(LedgerServiceTest, CreatedWalletIsListedAndTheBannerShowsTheReply)
{
    createWallet(QStringLiteral("Travel"));
    EXPECT_FALSE(client->banner().text().isEmpty());
    EXPECT_EQ(walletNames(), QStringList({ "Main", "Savings", "Travel" }));
    EXPECT_EQ(harness->wallets->list()->model()->rowCount(), 3);
}

TEST_F(LedgerServiceTest, WithdrawalChoiceMarksTheOtherListsAndLeavesTheHistory)
{
    const QString newest = kvt().history().text(1, column::kvtHistory::Id);
    const int rows = kvt().history().rowCount();
    // Setting the current index of a list's selection model stands for the user's choice. Index 1
    // is the second wallet, which the book numbers 2.
    kvt()
        .book()
        .walletSelection(KvtLedger::WithdrawalList)
        .setCurrentIndex(kvt().book().walletModel().index(1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_EQ(kvt().book().currentWallet(), 2);
    for (auto list : { KvtLedger::MainList, KvtLedger::SendList, KvtLedger::ExchangeBtcList,
             KvtLedger::ExchangePkoinList })
        EXPECT_EQ(kvt().book().walletSelection(list).currentIndex().row(), 1);
    EXPECT_EQ(harness->wallets->list()->currentIndex().row(), 1);
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Savings"));
    // A choice in the withdrawal list moves the current wallet but does not read its history, so
    // the rows of the wallet shown before remain.
    EXPECT_EQ(kvt().history().text(1, column::kvtHistory::Id), newest);
    EXPECT_EQ(kvt().history().rowCount(), rows);
}

TEST_F(LedgerServiceTest, DeletingTheLastWalletKeepsTheCurrentWalletInsideTheList)
{
    createWallet(QStringLiteral("Temporary"));
    ASSERT_EQ(walletNames().size(), 3);
    // The third row, index 2, is the wallet just created and becomes current wallet 3.
    clickRow(harness->wallets->list(), 2);
    EXPECT_EQ(kvt().book().currentWallet(), 3);
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Temporary"));

    QString question;
    // The slot answers yes from within the signal, so the click below carries the deletion through
    // without a further step.
    QObject::connect(&client->dialogs(), &Dialogs::confirmationAsked, client.get(),
        [&](int id, const QString& text, const QString&) {
            question = text;
            client->dialogs().answer(id, true);
        });
    clickButton(harness->wallets, "ButtonDeleteWallet");
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to delete the wallet Temporary?"));
    EXPECT_EQ(walletNames(), QStringList({ "Main", "Savings" }));
    // Number 3 would now point past the two wallets left, so it comes back to 2, and name,
    // addresses and list mark follow it.
    EXPECT_EQ(kvt().book().currentWallet(), 2);
    EXPECT_EQ(kvt().walletName.text(), QStringLiteral("Savings"));
    EXPECT_EQ(kvt().book().addresses().text(1, column::kvtAddress::DisplayName), QStringLiteral("Savings"));
    EXPECT_EQ(harness->wallets->list()->currentIndex().row(), 1);
}

TEST_F(LedgerServiceTest, NewTopTransactionRaisesOneNotice)
{
    refresh();
    EXPECT_TRUE(notices->bodies.isEmpty());
    QString output;
    // Books the payment on the service side, behind the client's back. The command must exit with
    // 0; its output is printed if it does not.
    ASSERT_EQ(
        service.command({ QStringLiteral("credit"), QStringLiteral("--coin"), QStringLiteral("kvt"),
                            QStringLiteral("--email"), LocalService::demoEmail(), QStringLiteral("--wallet"),
                            QStringLiteral("Main"), QStringLiteral("--amount"), QStringLiteral("5") },
            &output),
        0)
        << output.toStdString();
    refresh();
    ASSERT_EQ(notices->bodies.size(), 1);
    EXPECT_TRUE(notices->bodies.first().startsWith(QStringLiteral("You have a new transaction: ")));
    EXPECT_TRUE(notices->bodies.first().contains(QStringLiteral(", 5.00KVT, ")))
        << notices->bodies.first().toStdString();
    // The same transaction is still on top, so reading again must not repeat the notice.
    refresh();
    EXPECT_EQ(notices->bodies.size(), 1);

    // An empty read and a changed filter are no news.
    kvt().labelFilter.setText(QStringLiteral("no such comment"));
    clickButton(harness->history, "ButtonKvtSearch");
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    // A search without a match leaves one placeholder row in the model, which is not a
    // transaction.
    EXPECT_TRUE(kvt().historyModel().isPlaceholder(0));
    kvt().labelFilter.setText(QStringLiteral("Card top-up"));
    clickButton(harness->history, "ButtonKvtSearch");
    ASSERT_TRUE(client->tasks().waitForIdle(30000));
    EXPECT_EQ(kvt().history().rowCount(), 1);
    EXPECT_EQ(notices->bodies.size(), 1);
}

TEST_F(LedgerServiceTest, ScheduledPaymentsOpenTheFilledSendFormTwoSecondsLater)
{
    const QString kvtAddress = kvt().book().addresses().text(1, column::kvtAddress::Address);
    struct Case {
        const char* currency;
        QString address;
        QString panel;
        QString sendPanel;
        const TextField* addressField;
        const TextField* amountField;
    };
    // The cases keep pointers into these shared forms, so this has to be a reference to the
    // client's own object, not a copy.
    SharedForms& forms = client->forms();
    const Case cases[] = {
        { "KVT", kvtAddress, view::Kestrova, view::SendKvt, &forms.sendKvtAddress, &forms.sendKvtAmount },
        { "BTC", QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"), view::Bitcoin, view::SendBtc,
            &forms.sendBtcAddress, &forms.sendBtcAmount },
    };
    Navigator& navigator = client->navigator();
    for (const Case& c : cases) {
        QString output;
        ASSERT_EQ(service.command({ QStringLiteral("schedule"), QStringLiteral("--email"),
                                      LocalService::demoEmail(), QStringLiteral("--currency"),
                                      QString::fromLatin1(c.currency), QStringLiteral("--address"), c.address,
                                      QStringLiteral("--amount"), QStringLiteral("1.25"),
                                      QStringLiteral("--description"), QStringLiteral("Invoice 42") },
                      &output),
            0)
            << output.toStdString();
        // The spy has to exist before the read, or a signal sent during it would be missed.
        QSignalSpy opened(&fiat(), &FiatLedger::openPanelRequested);
        run([this] { fiat().GetScheduledPayments(); });
        EXPECT_EQ(c.addressField->text(), c.address);
        EXPECT_EQ(c.amountField->text(), QStringLiteral("1.25"));
        // SetUp already shows the KVT panel, so that case needs no switch. Where the payment's
        // panel is hidden, the ledger asks for it by signal and the test makes the switch itself.
        if (!navigator.isVisible(c.panel)) {
            ASSERT_EQ(opened.count(), 1);
            EXPECT_EQ(opened.first().first().toString(), c.panel);
            navigator.hide(view::Kestrova);
            navigator.show(c.panel);
        }
        EXPECT_FALSE(navigator.isVisible(c.sendPanel));
        // Hidden at once and still hidden after one second, then visible within two more: this
        // brackets the two-second delay between about one and three seconds.
        QTest::qWait(1000);
        EXPECT_FALSE(navigator.isVisible(c.sendPanel));
        EXPECT_TRUE(QTest::qWaitFor([&] { return navigator.isVisible(c.sendPanel); }, 2000));
    }
}

TEST_F(LedgerServiceTest, FiatPanelShowsTheBankingHistory)
{
    run([this] { fiat().GetFiatTransactions(); });
    EXPECT_GE(fiat().history().rowCount(), 1);
    EXPECT_FALSE(fiat().historyModel().isPlaceholder(0));
    // Taking the palette from the session's theme keeps the pixel check valid whichever theme is
    // active.
    const Palette palette = Palette::forTheme(client->session().theme());
    // Each row's date is painted in the accent colour.
    EXPECT_GT(pixelsOfColour(harness->fiat->list(), 0, palette[Palette::Accent]), 10);
}
