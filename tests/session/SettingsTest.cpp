/*
 * Drives the client's settings load and save through real ini files and checks what ends up in the
 * session, the forms and the file. Two files are in play: the documents file at iniPath(), read by
 * settings(), and the service file at serviceIniPath(), read by serviceConfig(). A test writes its
 * file before the load it wants to check; some call load() directly, others wait until
 * startup().isComplete() so that the load runs as part of the start-up. Saves are checked by
 * reading the raw text back, since some keys are written but never loaded into the fields they
 * came from.
 */
#include "support/ClientFixture.h"

#include "app/App.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

class SettingsTest : public test::ClientFixture {
protected:
    void writeIni(const QByteArray& text) { writeFile(iniPath(), text); }
    void writeServiceIni(const QByteArray& text) { writeFile(serviceIniPath(), text); }
    // WriteOnly truncates, so a loop that writes the same path again leaves nothing of the case
    // before. The file is flushed and closed when `file` goes out of scope, before a client can
    // read it. A failed ASSERT returns from this helper only: the test is marked as failed but its
    // caller goes on.
    static void writeFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // What the settings load says in the log, by category.
    static QStringList& logged()
    {
        // Static because a Qt message handler is a plain function without an object to hold the
        // list; it lives across tests, so clear it before counting.
        static QStringList messages;
        return messages;
    }
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // The category goes in front so that a filter on "kestrova.settings" picks out the
        // messages of the settings load.
        logged().append(QLatin1String(context.category) + u' ' + message);
    }
};

// The owner's bits are masked out, so an empty result means that neither the group nor others may
// read or write the file.
QFileDevice::Permissions othersMay(const QString& path)
{
    return QFile::permissions(path)
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther);
}

} // namespace

TEST_F(SettingsTest, NoFileGivesTheDefaults)
{
    auto client = makeClient();
    client->settings().load();
    EXPECT_TRUE(client->session().loginEmail.isEmpty());
    EXPECT_EQ(client->session().languageCode(), QStringLiteral("en"));
    EXPECT_EQ(client->session().theme(), QStringLiteral("light"));
    EXPECT_EQ(client->settings().toolbarPosition.index(), 0);
    EXPECT_EQ(client->settings().menuSide.index(), 0);
    EXPECT_EQ(client->session().activation, QStringLiteral("N"));
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("Photo"))).exists());
    // A load makes the Photo folder but writes no ini file; that waits for a save.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

// The first client is destroyed at the end of its block, so whatever the second one knows must
// have come through the file.
TEST_F(SettingsTest, FullSaveRoundTrip)
{
    {
        auto client = makeClient();
        client->settings().load();
        client->session().loginEmail.setText(QStringLiteral("ann@mail.example"));
        client->session().setLanguageCode(QStringLiteral("de"));
        client->session().activation = QStringLiteral("Y");
        client->forms().withdrawalIban.setText(QStringLiteral("DE89370400440532013000"));
        client->forms().withdrawalHolder.setText(QStringLiteral("Ann Example"));
        client->settings().saveSettings();
    }
    const QString text = readIni();
    EXPECT_TRUE(text.contains(QStringLiteral("iban=DE89370400440532013000")));
    EXPECT_TRUE(text.contains(QStringLiteral("hn=Ann Example")));
    EXPECT_EQ(othersMay(iniPath()), QFileDevice::Permissions());
    // indexOf gives -1 for a missing key, which would pass as "before"; the check for the iban
    // line above rules that out.
    EXPECT_LT(text.indexOf(QStringLiteral("iban=")), text.indexOf(QStringLiteral("email=")));

    auto client = makeClient();
    client->settings().load();
    EXPECT_EQ(client->session().loginEmail.text(), QStringLiteral("ann@mail.example"));
    EXPECT_EQ(client->session().languageCode(), QStringLiteral("de"));
    // The language is stored as a whole request parameter, hence the doubled name in the line,
    // while languageCode() gives only "de".
    EXPECT_TRUE(readIni().contains(QStringLiteral("language=&language=de")));
    EXPECT_EQ(client->session().activation, QStringLiteral("Y"));
    // The bank details are written by the save but not put back into the withdrawal form by a
    // load.
    EXPECT_TRUE(client->forms().withdrawalIban.isEmpty());
    EXPECT_TRUE(client->forms().withdrawalHolder.isEmpty());
}

// The file mixes a section the load does not use, a key it puts into the Buy BTC comment and the
// theme. Changing the theme alone must rewrite that one key and leave the other lines in place.
TEST_F(SettingsTest, SavesKeepOtherSectionsAndKeys)
{
    writeIni("[service]\nhost=bank.example\n[settings]\ncard=4111 ****\n[colour]\ntheme=dark\n");
    auto client = makeClient();
    client->settings().load();
    EXPECT_EQ(client->forms().buyBtcComment.text(), QStringLiteral("4111 ****"));
    EXPECT_EQ(client->session().theme(), QStringLiteral("dark"));
    // saveChoice writes its key at once; no saveSettings() follows.
    client->settings().saveChoice(QStringLiteral("colour"), QStringLiteral("theme"), QStringLiteral("light"));
    const QString text = readIni();
    EXPECT_TRUE(text.contains(QStringLiteral("host=bank.example")));
    EXPECT_TRUE(text.contains(QStringLiteral("card=4111 ****")));
    EXPECT_TRUE(text.contains(QStringLiteral("theme=light")));
}

TEST_F(SettingsTest, ServicePortsAreReadOnlyAsPortNumbers)
{
    // Spaces around the number are dropped, and the value must lie from 1 to 65535. Both 0 and
    // 65536 fall just outside, so the built-in 38006 stays, as it does for an empty value.
    // "41006/x?type=" begins with a good port but is refused as a whole, since its tail would
    // otherwise end up inside the request's address.
    const struct {
        const char* value;
        const char* port;
    } cases[] = {
        { "41006", "41006" },
        { " 41006 ", "41006" },
        { "0", "38006" },
        { "65536", "38006" },
        { "41006/x?type=", "38006" },
        { "", "38006" },
    };
    for (const auto& c : cases) {
        // The two other ports stand beside each tried value to show that a refused main_port does
        // not stop the rest of the section from being read.
        writeServiceIni(
            QByteArray("[service]\nmain_port=") + c.value + "\nbitcoin_port=41005\npocketcoin_port=41007\n");
        auto client = makeClient();
        client->serviceConfig().load();
        EXPECT_EQ(client->session().mainPort, QLatin1String(c.port)) << c.value;
        EXPECT_EQ(client->session().bitcoinPort, QStringLiteral("41005"));
        EXPECT_EQ(client->session().pocketcoinPort, QStringLiteral("41007"));
    }
}

// Whoever can write the shared documents folder must not be able to send the
// exchanges elsewhere or trust a CA of their own.
TEST_F(SettingsTest, ServiceKeysInTheDocumentsFileHaveNoEffect)
{
    // Each key is paired with the session field it would set if it were honoured, so one loop can
    // compare that field with a fresh Session.
    const struct {
        const char* key;
        QString Session::*field;
    } cases[] = {
        { "host", &Session::serviceHost },
        { "site", &Session::siteHost },
        { "main_port", &Session::mainPort },
        { "bitcoin_port", &Session::bitcoinPort },
        { "pocketcoin_port", &Session::pocketcoinPort },
        { "price_btc", &Session::priceBtcHost },
        { "price_pkoin", &Session::pricePkoinHost },
        { "fees_btc", &Session::feesBtcHost },
        { "ca_file", &Session::caFile },
        { "exchange_account", &Session::exchangeAccount },
        { "exchange_passphrase", &Session::exchangePassphrase },
    };
    // The handler is set for the whole process, so the previous one is kept and put back after the
    // loop.
    const QtMessageHandler previous = qInstallMessageHandler(&SettingsTest::keep);
    for (const auto& c : cases) {
        // 4444 would pass as a port as well as a host, so a key that was honoured would show in
        // its field instead of being dropped as invalid.
        const QByteArray value = QByteArray(c.key) == "ca_file" ? "/tmp/evil-ca.pem" : "4444";
        writeIni(QByteArray("[settings]\ncard=kept\n[service]\n") + c.key + '=' + value + '\n');
        const Session defaults;
        auto client = makeClient();
        // Cleared after the client is made, so that only messages from the start-up that follows
        // are counted.
        logged().clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->startup().isComplete(); }, 2000));
        EXPECT_EQ(client->session().*c.field, defaults.*c.field) << c.key;
        // The card line proves that the file itself was read; without it, an unread file would
        // also leave the defaults in place.
        EXPECT_EQ(client->forms().buyBtcComment.text(), QStringLiteral("kept")) << c.key;
        const QStringList said = logged().filter(QStringLiteral("kestrova.settings"));
        // One warning per load, naming the section but not repeating the value, which for
        // exchange_passphrase would put a secret into the log.
        ASSERT_EQ(said.size(), 1) << c.key;
        EXPECT_TRUE(said.front().contains(QStringLiteral("[service]"))) << said.front().toStdString();
        EXPECT_FALSE(said.front().contains(QLatin1String(value))) << said.front().toStdString();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(makeClient()->session().caFile.isEmpty());
}

TEST_F(SettingsTest, ServiceIniSetsWhereTheBankIsKeyByKeyOverTheSystemFile)
{
    const QString system = m_dir.filePath(QStringLiteral("system.ini"));
    writeFile(system,
        "[service]\nhost=bank.example\nsite=www.bank.example\nmain_port=443\nca_file=/etc/kestrova/ca.pem\n"
        "exchange_account=desk\n");
    writeServiceIni("[service]\nsite=localhost:41008\nbitcoin_port=41005\nprice_btc=localhost:41008\n"
                    "price_pkoin=localhost:41009\nfees_btc=localhost:41010\npocketcoin_port=41007\n"
                    "ca_file=/home/ann/ca.pem\nexchange_passphrase=secret\n");
    auto client = makeClient();
    // Order matters: a later path overrides an earlier one, key by key.
    client->serviceConfig().setPaths({ system, serviceIniPath() });
    // The start-up loads the service config itself, so setPaths() has to come before the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->startup().isComplete(); }, 2000));
    const Session& s = client->session();
    EXPECT_EQ(s.serviceHost, QStringLiteral("bank.example"));
    EXPECT_EQ(s.siteHost, QStringLiteral("localhost:41008"));
    EXPECT_EQ(s.mainPort, QStringLiteral("443"));
    EXPECT_EQ(s.bitcoinPort, QStringLiteral("41005"));
    EXPECT_EQ(s.pocketcoinPort, QStringLiteral("41007"));
    EXPECT_EQ(s.priceBtcHost, QStringLiteral("localhost:41008"));
    EXPECT_EQ(s.pricePkoinHost, QStringLiteral("localhost:41009"));
    EXPECT_EQ(s.feesBtcHost, QStringLiteral("localhost:41010"));
    EXPECT_EQ(s.caFile, QStringLiteral("/home/ann/ca.pem"));
    EXPECT_EQ(s.exchangeAccount, QStringLiteral("desk"));
    EXPECT_EQ(s.exchangePassphrase, QStringLiteral("secret"));
    // The host and port from the system file must also reach the request address, not just the
    // session fields.
    EXPECT_TRUE(s.url(Op::KvtWallets).startsWith(QStringLiteral("https://bank.example:443/")));

    EXPECT_EQ(ServiceConfig::systemPath(), QStringLiteral("/etc/kestrova/service.ini"));
    EXPECT_TRUE(ServiceConfig::userPath().endsWith(QStringLiteral("/kestrova/service.ini")));
}

// The package's /etc/kestrova/service.ini holds the built-in values, so that
// installing it changes nothing until an administrator edits it.
TEST_F(SettingsTest, PackagedSystemFileHoldsTheBuiltInValues)
{
    // Pointers to members let the same list first spoil the fields and later compare them. A
    // built-in value that changes has to change in the packaged file too, or this test fails.
    QString Session::*const texts[] = { &Session::serviceHost, &Session::siteHost, &Session::mainPort,
        &Session::bitcoinPort, &Session::pocketcoinPort, &Session::priceBtcHost, &Session::pricePkoinHost,
        &Session::feesBtcHost, &Session::exchangeAccount, &Session::exchangePassphrase };
    int Session::*const numbers[] = { &Session::connectTimeoutSeconds, &Session::requestTimeoutSeconds };
    auto client = makeClient();
    client->serviceConfig().setPaths({ QStringLiteral(KESTROVA_SOURCE_DIR "/../data/linux/service.ini") });
    Session& s = client->session();
    // Every listed field is spoiled with 1 first. A key missing from the packaged file would leave
    // that 1 standing and fail the comparison, where an untouched default would hide the gap.
    for (QString Session::*field : texts)
        s.*field = QStringLiteral("1");
    for (int Session::*field : numbers)
        s.*field = 1;
    client->serviceConfig().load();
    const Session defaults;
    for (QString Session::*field : texts)
        EXPECT_EQ(s.*field, defaults.*field);
    for (int Session::*field : numbers)
        EXPECT_EQ(s.*field, defaults.*field);
}

TEST_F(SettingsTest, UnknownLanguageIsKeptAndStillSentAsOneValue)
{
    // The leading "&language=" is taken off and the rest is percent-encoded as one value:
    // "xx&type=delete" becomes "xx%26type%3Ddelete", so the service sees a single language
    // parameter and no second type.
    const struct {
        const char* stored;
        const char* sent;
    } cases[] = {
        { "&language=xx", "&language=xx&" },
        // A stored value cannot add parameters to the requests.
        { "&language=xx&type=delete", "&language=xx%26type%3Ddelete&" },
    };
    for (const auto& c : cases) {
        writeIni(QByteArray("[settings]\nlanguage=") + c.stored + '\n');
        auto client = makeClient();
        QSignalSpy news(&client->startup(), &Startup::newsPageRequested);
        client->settings().load();
        // A language the client does not know must not trigger the news page during the load.
        EXPECT_EQ(news.count(), 0) << c.stored;
        EXPECT_TRUE(client->session().url(Op::KvtWallets).endsWith(QLatin1String(c.sent))) << c.stored;
        client->settings().saveSettings();
        // The save writes the text as it was stored, not the encoded form sent in requests, so
        // repeated loads and saves do not encode it again and again.
        EXPECT_TRUE(readIni().contains(QLatin1String("language=") + QLatin1String(c.stored))) << c.stored;
    }
}

TEST_F(SettingsTest, UnreadableFileGivesDefaultsAndUnwritableFileIsHarmless)
{
    // A folder in the file's place can be neither read nor replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("kestrovabank.ini")));
    auto client = makeClient();
    client->settings().load();
    EXPECT_EQ(client->session().languageCode(), QStringLiteral("en"));
    client->session().loginEmail.setText(QStringLiteral("ann@mail.example"));
    // The save cannot replace the folder; it has to give up quietly, leaving the folder where it
    // is.
    client->settings().saveSettings();
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(SettingsTest, FileThatIsNotTextGivesDefaults)
{
    // The bytes ff, fe and fd never occur in valid UTF-8, so the value cannot be decoded as text.
    writeIni(QByteArray("[settings]\nemail=\xff\xfe\xfd\n", 22));
    auto client = makeClient();
    client->settings().load();
    EXPECT_TRUE(client->session().loginEmail.isEmpty());
}

TEST_F(SettingsTest, ToolbarChoiceIsSavedOnlyAfterStartUp)
{
    auto client = makeClient();
    // Chosen before the start-up has loaded the file: the choice is not written, and the load then
    // sets the position back to 0.
    client->settings().toolbarPositionChosen(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->startup().isComplete(); }, 2000));
    EXPECT_FALSE(readIni().contains(QStringLiteral("panel=")));
    EXPECT_EQ(client->settings().toolbarPosition.index(), 0); // the settings load read the file's default
    // Once the start-up is complete, a choice goes into the file at once, without a
    // saveSettings().
    client->settings().toolbarPositionChosen(1);
    client->settings().menuSideChosen(1);
    EXPECT_TRUE(readIni().contains(QStringLiteral("panel=1")));
    EXPECT_TRUE(readIni().contains(QStringLiteral("menu=1")));
}

// How long a signed-in client waits for input: ten minutes unless the file
// says otherwise, 0 never, no more than an hour, and a value that is no whole
// number keeps the default.
TEST_F(SettingsTest, LockMinutesAreReadAsAWholeNumberUpToAnHour)
{
    // 61 is cut down to 60, while -3, 2.5, x and an empty value are not whole minutes from 0 up
    // and leave the default of 10. The first case has no line at all.
    const struct {
        const char* line;
        int minutes;
    } cases[] = {
        { "", 10 },
        { "lock_minutes=0\n", 0 },
        { "lock_minutes=5\n", 5 },
        { "lock_minutes=61\n", 60 },
        { "lock_minutes=x\n", 10 },
        { "lock_minutes=\n", 10 },
        { "lock_minutes=-3\n", 10 },
        { "lock_minutes=2.5\n", 10 },
    };
    for (const auto& c : cases) {
        writeIni(QByteArray("[settings]\nemail=ann@mail.example\n") + c.line);
        auto client = makeClient();
        // Stopped so that the explicit load below is the one being tested, and the check before it
        // still sees the built-in value.
        client->startup().stopTimer();
        EXPECT_EQ(client->idleLock().minutes(), 10) << c.line << ": before the load";
        client->settings().load();
        IdleLock& lock = client->idleLock();
        EXPECT_EQ(lock.minutes(), c.minutes) << c.line;
        // The limit is held in milliseconds: the capped 60 minutes give 60 * 60 * 1000 = 3600000.
        EXPECT_EQ(lock.limitMs(), c.minutes * 60 * 1000) << c.line;
        lock.signedIn();
        // Signing in arms the lock, except with 0 minutes, where it stays off for good.
        EXPECT_EQ(lock.isArmed(), c.minutes > 0) << c.line;
        if (c.minutes > 0) {
            EXPECT_EQ(lock.message(),
                QStringLiteral("Signed out after %1 minutes without activity.").arg(c.minutes));
        }
        // The file keeps the key as it was; the client never writes it.
        client->settings().saveSettings();
        // c.line[0] is 0 only for the empty first case, the one file in which the key must not
        // appear.
        EXPECT_EQ(readIni().contains(QStringLiteral("lock_minutes")), c.line[0] != 0) << c.line;
    }
}

TEST_F(SettingsTest, ServiceSettingsReply)
{
    // Only 1.34 counts as an update; 1.33, 1.2 and the non-number "new" do not. For the rate, a
    // filled chfauto wins over chf, so the first case gives 0.93 and not 0.95; an empty one falls
    // back to chf. A decimal comma reads like a point.
    const struct {
        const char* versionGp;
        const char* chf;
        const char* chfauto;
        bool update;
        double rate;
    } cases[] = {
        { "1.34", "0,95", "0,93", true, 0.93 },
        { "1.33", "0.95", "", false, 0.95 },
        { "1.2", "0,95", "", false, 0.95 },
        { "new", "1.1", "", false, 1.1 },
    };
    for (const auto& c : cases) {
        const QByteArray reply = QByteArray(R"({"support_phone":"+41","support_email":"help@bank.example",)")
            + R"("version_as":"1","version_gp":")" + c.versionGp + R"(","video_drv":"","video_pas":"",)"
            + R"("prog_obnov_gp":"","prog_obnov_as":"","ownsite":"https://site.example","dollar":"1",)"
            + R"("chf":")" + c.chf + R"(","chfauto":")" + c.chfauto + R"("})";
        // The same reply answers whatever address is asked, so the test depends only on how the
        // reply is read.
        auto client = makeClient([reply](const QString&) { return reply; });
        client->tasks().start([&] { client->serviceInfo().Settings(); });
        ASSERT_TRUE(client->tasks().waitForIdle());
        EXPECT_EQ(client->serviceInfo().updateAvailable.value(), c.update) << c.versionGp;
        EXPECT_DOUBLE_EQ(client->rates().kvtRate(), c.rate) << c.chf;
        EXPECT_EQ(client->session().platform, QStringLiteral("&platform=MacOS"));
        EXPECT_EQ(client->session().service.ownSite, QStringLiteral("https://site.example"));
        EXPECT_EQ(client->session().supportEmail, QStringLiteral("help@bank.example"));
    }
}

TEST_F(SettingsTest, ChfThatIsNotANumberKeepsTheRate)
{
    auto client = makeClient([](const QString&) { return QByteArray(R"({"chf":"n/a","chfauto":""})"); });
    // 1.05 is set beforehand so that an unchanged rate can be told from one that was parsed as 0.
    client->rates().setKvtRate(1.05);
    client->tasks().start([&] { client->serviceInfo().Settings(); });
    ASSERT_TRUE(client->tasks().waitForIdle());
    EXPECT_DOUBLE_EQ(client->rates().kvtRate(), 1.05);
}

TEST_F(SettingsTest, ExitAsksFirstAndSavesOnOk)
{
    auto client = makeClient();
    client->settings().load();
    QSignalSpy exit(&client->screens(), &Screens::exitRequested);
    client->session().loginEmail.setText(QStringLiteral("ann@mail.example"));

    // Declining must neither emit exitRequested nor save: the e-mail typed above has not reached
    // the file, which does not exist yet.
    client->screens().requestExit();
    client->dialogs().answer(client->dialogs().lastId(), false);
    EXPECT_EQ(exit.count(), 0);
    EXPECT_FALSE(QFile::exists(iniPath()));

    client->screens().requestExit();
    // lastId() is asked again because the second request opens a dialog of its own; the first was
    // already answered.
    client->dialogs().answer(client->dialogs().lastId(), true);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_TRUE(readIni().contains(QStringLiteral("email=ann@mail.example")));
    // The save on exit is a full one: the language is written too, although nobody changed it.
    EXPECT_TRUE(readIni().contains(QStringLiteral("language=&language=en")));
}

// The window's place is read before the load (the window is placed before it
// is first shown), written once the file is loaded, and kept by the saves.
TEST_F(SettingsTest, WindowPlaceRoundTripAndUnreadablePlaces)
{
    auto client = makeClient();
    SettingsFile& settings = client->settings();
    EXPECT_FALSE(settings.windowPlace());
    // Before the load a place is not saved, so closing the window early cannot create a file or
    // touch one that has not been read.
    settings.saveWindowPlace({ QRect(10, 20, 366, 656), false });
    EXPECT_FALSE(QFile::exists(iniPath()));

    writeIni("[settings]\nemail=a@b.c\n[window]\nx=-5\ny=40\nwidth=720\nheight=900\nmaximized=1\n");
    // windowPlace() reads the file when called, so it finds a file written after the client was
    // made and needs no load(). A negative x is accepted, as a window may stand partly off the
    // screen.
    const auto read = settings.windowPlace();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rect, QRect(-5, 40, 720, 900));
    EXPECT_TRUE(read->maximized);

    settings.load();
    settings.saveWindowPlace({ QRect(100, 50, 500, 700), false });
    // A full save after the place was written must carry the [window] section along unchanged.
    settings.saveSettings();
    const QString text = readIni();
    EXPECT_TRUE(text.contains(QStringLiteral("[window]\nx=100\ny=50\nwidth=500\nheight=700\nmaximized=0\n")))
        << text.toStdString();
    EXPECT_EQ(settings.windowPlace()->rect, QRect(100, 50, 500, 700));

    // A missing height, a width that is no number and a width of 0 each make the whole place
    // unreadable; no half-filled rectangle is handed out.
    for (const char* broken : { "[window]\nx=1\ny=2\nwidth=300\n",
             "[window]\nx=1\ny=2\nwidth=wide\nheight=600\n", "[window]\nx=1\ny=2\nwidth=0\nheight=600\n" }) {
        writeIni(broken);
        auto fresh = makeClient();
        EXPECT_FALSE(fresh->settings().windowPlace()) << broken;
    }
}

// `fn` is kept aside, not written into the Buy KVT field by the load.
TEST_F(SettingsTest, TheBuyKvtAddressOfTheFileIsOnlyOffered)
{
    writeIni("[settings]\nfn=kvx7777\n");
    auto client = makeClient();
    client->settings().load();
    EXPECT_TRUE(client->forms().buyKvtAddress.isEmpty());
    EXPECT_EQ(client->forms().buyKvtAddressOffered, QStringLiteral("kvx7777"));
}
