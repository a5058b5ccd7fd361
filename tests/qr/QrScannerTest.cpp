/*
 * Tests the scanner's loop: frames come in, every fourth idle one goes to a runner for decoding,
 * and the result comes back through a delivery that updates the texts and emits codeRead.
 * HeldRunner keeps decodings back until finishAll(), so a test can stop, restart or send frames
 * while one is under way. ScannerCamera adds a camera whose state must follow the scan. The last
 * test replaces the held runner with real background tasks to check the threads.
 */
#include "qr/QrScanner.h"
#include "net/Tasks.h"
#include "qr/QrImage.h"
#include "values/NumberFormat.h"

#include "CameraFrame.h"
#include "support/FakeTransport.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Holds each decoding until the test lets it run, as a slow background task would.
struct HeldRunner {
    // Each decoding stays paired with the delivery its result belongs to.
    QList<std::pair<QrScanner::Decode, QrScanner::Deliver>> pending;

    QrScanner::Runner runner()
    {
        // Captures this, so the HeldRunner must stay in place and outlive the scanner that uses
        // the runner.
        return [this](QrScanner::Decode decode, QrScanner::Deliver deliver) {
            pending.append({ std::move(decode), std::move(deliver) });
        };
    }
    void finishAll()
    {
        // The list is emptied before anything runs. A decoding queued by a delivery therefore
        // waits for the next call and does not disturb this loop.
        for (auto& [decode, deliver] : std::exchange(pending, {}))
            deliver(decode());
    }
};

// Hands the scanner frames as the camera does, each after it was shown.
struct FakeCamera {
    // A reference, so the scanner has to be created first and outlive this camera.
    QrScanner& scanner;
    QImage frame;
    void deliver(int count)
    {
        // The same frame is handed over again and again; what matters to the scanner is the count.
        for (int i = 0; i < count; ++i)
            scanner.takeFrame(frame);
    }
};

// One even grey, so a decoding runs in full and finds nothing.
QImage blankFrame()
{
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    return frame;
}

QImage codeFrame(const QString& text)
{
    return QrImage::draw(text, QSize(240, 240));
}

// One emission of codeRead, kept so tests can check both how many came and what they held.
struct Read {
    QString text;
    QList<ScanReading> readings;
};

class Scanner : public testing::Test {
protected:
    void SetUp() override
    {
        // Connected before the start, so no reading can be missed.
        QObject::connect(&scanner, &QrScanner::codeRead, &scanner,
            [this](const QString& text, const QList<ScanReading>& readings) {
                read.append({ text, readings });
            });
        scanner.start();
    }
    // One decoded frame with nothing in it.
    void scanOnce()
    {
        // Four frames make exactly one decoding from a fresh start or right after an earlier group
        // of four.
        camera.deliver(4);
        runner.finishAll();
    }

    NumberFormat numbers { QLocale::c() };
    HeldRunner runner;
    // Takes the runner and the number format declared above. Members are built in this order and
    // destroyed in reverse, so both exist for the scanner's whole life.
    QrScanner scanner { runner.runner(), numbers };
    FakeCamera camera { scanner, blankFrame() };
    QList<Read> read;
};

TEST_F(Scanner, DecodesEveryFourthIdleFrameAndNoneWhileDecoding)
{
    // Three frames are one short of a decoding: nothing is queued and no bitmap is kept.
    camera.deliver(3);
    EXPECT_TRUE(runner.pending.isEmpty());
    EXPECT_FALSE(scanner.scanInProgress());
    EXPECT_TRUE(scanner.scanBitmap().isNull());

    camera.deliver(1);
    EXPECT_EQ(runner.pending.size(), 1);
    EXPECT_TRUE(scanner.scanInProgress());
    // The counter rises with frames that arrive while the scanner is idle.
    EXPECT_EQ(scanner.framesTaken(), 4);
    EXPECT_EQ(scanner.scanBitmap(), camera.frame);

    // Nine frames would be enough for two more decodings, but while one runs they are neither
    // decoded nor counted.
    camera.deliver(9);
    EXPECT_EQ(runner.pending.size(), 1);
    EXPECT_EQ(scanner.framesTaken(), 4);

    runner.finishAll();
    EXPECT_FALSE(scanner.scanInProgress());
    EXPECT_TRUE(read.isEmpty());
    // Counting goes on from 4: frames 5, 6 and 7 pass by and frame 8 is decoded.
    camera.deliver(3);
    EXPECT_TRUE(runner.pending.isEmpty());
    camera.deliver(1);
    EXPECT_EQ(runner.pending.size(), 1);
    EXPECT_EQ(scanner.framesTaken(), 8);
}

TEST_F(Scanner, StatusLineGrowsADotPerDecodingAndRestartsPastFifteenCharacters)
{
    EXPECT_EQ(scanner.statusText(), QStringLiteral("Scan Status"));
    EXPECT_EQ(scanner.resultText(), QStringLiteral("..."));
    QStringList expected;
    // The title has 11 characters, so with five dots the line has 16, the first length past
    // fifteen.
    for (int dots = 1; dots <= 5; ++dots)
        expected += QStringLiteral("Scan Status") + QString(dots, u'.');
    // The title does not come back. The restarted line begins at two dots and grows to 16, again
    // the first length past fifteen.
    for (int dots = 2; dots <= 16; ++dots)
        expected += QString(dots, u'.');
    // Past that length it starts at two dots once more, after 5 + 15 decodings.
    expected += QStringLiteral("..");
    for (const QString& status : expected) {
        scanOnce();
        ASSERT_EQ(scanner.statusText(), status);
    }
    // Decodings that find nothing move the status line but leave the result line alone.
    EXPECT_EQ(scanner.resultText(), QStringLiteral("..."));
}

TEST_F(Scanner, PaymentLinkInACameraFrameIsReadAndEndsScanning)
{
    camera.frame = cameraFrame(PaymentLink);
    camera.deliver(4);
    runner.finishAll();

    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.front().text, PaymentLink);
    ASSERT_EQ(read.front().readings.size(), 1);
    const ScanReading& reading = read.front().readings.front();
    EXPECT_EQ(reading.kind, ScanKind::KvtPayment);
    EXPECT_EQ(reading.address, QStringLiteral("kvx12345678901234567890123456789012345678901234567"));
    // The link says 12,5; the reading gives the amount with a dot, whatever mark the link used.
    EXPECT_EQ(reading.amount, QStringLiteral("12.5"));
    EXPECT_EQ(reading.comment, QStringLiteral("Invoice 2024-117"));
    EXPECT_EQ(scanner.resultText(), PaymentLink);
    // One dot for the one decoding; a successful one counts like an empty one.
    EXPECT_EQ(scanner.statusText(), QStringLiteral("Scan Status."));

    EXPECT_FALSE(scanner.isActive());
    // Eight frames would be two decodings in a running scan. After the code was read they are
    // ignored and not counted.
    camera.deliver(8);
    EXPECT_TRUE(runner.pending.isEmpty());
    EXPECT_EQ(scanner.framesTaken(), 4);
}

// Any other text, or a link the client refuses, stays in the result line
// while the camera goes on.
TEST_F(Scanner, TextsThatFillNothingKeepScanning)
{
    const QString refused = QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?req-pop=x");
    for (const QString& text : { QStringLiteral("hello"), refused }) {
        // Cleared so that the count below covers this text alone.
        read.clear();
        camera.frame = codeFrame(text);
        camera.deliver(4);
        runner.finishAll();
        ASSERT_EQ(read.size(), 1) << text.toStdString();
        EXPECT_EQ(scanner.resultText(), text);
        EXPECT_TRUE(scanner.isActive());
        // Four more frames queue a decoding, which proves that scanning goes on and is not merely
        // marked active.
        camera.deliver(4);
        EXPECT_EQ(runner.pending.size(), 1);
        // Stopping first makes the scanner drop the held result, so the next round starts with
        // nothing pending and no extra reading.
        scanner.stop();
        runner.finishAll();
        scanner.start();
    }
    // The list was cleared at the start of the last round, so it now holds the refused link.
    EXPECT_TRUE(read.front().readings.front().refused);
}

TEST_F(Scanner, ResultArrivingAfterTheCloseIsDropped)
{
    camera.frame = codeFrame(QStringLiteral("kestrova:kvx1"));
    camera.deliver(4);
    // The decoding is still held at this point, so its result reaches a scanner that has been
    // stopped.
    scanner.stop();
    runner.finishAll();
    EXPECT_TRUE(read.isEmpty());
    // A dropped result still ends the decoding; otherwise the next scan would stay blocked.
    EXPECT_FALSE(scanner.scanInProgress());
    EXPECT_EQ(scanner.statusText(), QStringLiteral("Scan Status"));

    camera.deliver(4);
    EXPECT_TRUE(runner.pending.isEmpty());
    // Frames sent to a stopped scanner leave the counter at 4.
    EXPECT_EQ(scanner.framesTaken(), 4);

    // Closed and opened again before the result came: still the old scan's.
    scanner.start();
    // Here the scanner is active again when the old result arrives, so being active is not enough:
    // a result has to belong to the current scan.
    camera.deliver(4);
    scanner.stop();
    scanner.start();
    runner.finishAll();
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(Scanner, ImagesAreReadAtOnceThroughTheSameHandling)
{
    scanner.readImage(codeFrame(QStringLiteral("kestrova:kvx1")));
    // An image is queued at once, without waiting for a fourth frame, and does not count as a
    // frame.
    ASSERT_EQ(runner.pending.size(), 1);
    EXPECT_EQ(scanner.framesTaken(), 0);
    // The image's decoding blocks camera frames just as a frame's decoding does.
    camera.deliver(4);
    EXPECT_EQ(scanner.framesTaken(), 0);
    runner.finishAll();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.front().readings.front().kind, ScanKind::KvtAddress);
    EXPECT_EQ(scanner.statusText(), QStringLiteral("Scan Status."));

    // Started again because the address link just read ends a scan.
    scanner.start();
    scanner.readImage(blankFrame());
    runner.finishAll();
    // An image without a code gets a message, whereas an empty camera frame passes silently.
    EXPECT_EQ(scanner.resultText(), QStringLiteral("No code was found in this image."));
    // A null image is turned away before the runner is asked, so nothing becomes pending.
    scanner.readImage(QImage());
    EXPECT_TRUE(runner.pending.isEmpty());
    EXPECT_EQ(scanner.resultText(), QStringLiteral("This image cannot be read."));
    // An empty camera frame afterwards leaves the earlier message standing.
    scanOnce();
    EXPECT_EQ(scanner.resultText(), QStringLiteral("This image cannot be read."));
}

struct CameraCase {
    const char* name;
    QString text;
    // Expected state after the text was read: true for texts that fill nothing.
    bool stillOn; // and scanning
};

void PrintTo(const CameraCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScannerCamera : public Scanner, public testing::WithParamInterface<CameraCase> {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, because that starts the scan and the camera must be there to
        // be switched on.
        scanner.setCamera([this] { return cameras.make(); });
        Scanner::SetUp();
    }
    TestCameras cameras;
};

// The one camera is on while the scan runs: a code that ends the scan switches
// it off, any other keeps it filming. The next scan uses the same camera.
TEST_P(ScannerCamera, IsOnExactlyWhileScanning)
{
    // Collects what the scanner shows, to compare with what the camera filmed.
    QList<QImage> shown;
    QObject::connect(
        &scanner, &QrScanner::frameShown, &scanner, [&shown](const QImage& frame) { shown += frame; });
    ASSERT_EQ(cameras.made.size(), 1);
    EXPECT_EQ(cameras.active(), 1);
    // The decoding is held back, so the camera is still on for all four frames and all four are
    // shown.
    cameras.film(codeFrame(GetParam().text), 4);
    ASSERT_EQ(runner.pending.size(), 1);
    runner.finishAll();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(shown.size(), 4);
    EXPECT_EQ(scanner.isActive(), GetParam().stillOn);
    // The camera must agree with the scan: off once a code has ended it, on otherwise.
    EXPECT_EQ(cameras.active(), GetParam().stillOn ? 1 : 0);

    // A camera that is off delivers nothing, so four more frames queue a decoding only where the
    // scan goes on.
    cameras.film(blankFrame(), 4);
    EXPECT_EQ(runner.pending.size(), GetParam().stillOn ? 1 : 0);
    // Stopped before the held decoding finishes, so its result is dropped and cannot affect the
    // restart.
    scanner.stop();
    runner.finishAll();
    EXPECT_EQ(cameras.active(), 0);
    scanner.start();
    // A restart switches the existing camera on again and does not make a second one.
    EXPECT_EQ(cameras.made.size(), 1);
    EXPECT_EQ(cameras.active(), 1);
    scanner.stop();
    EXPECT_EQ(cameras.active(), 0);
}

// The truncated bank-transfer code ends the scan too, although it cannot be fully read; a refused
// link and plain text do not.
INSTANTIATE_TEST_SUITE_P(Codes, ScannerCamera,
    testing::Values(CameraCase { "payment link", PaymentLink, false },
        CameraCase { "address link", QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo"), false },
        CameraCase { "bank-transfer code too short to read", QStringLiteral("BCD\n002\n1\nSCT"), false },
        CameraCase {
            "refused link", QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?req-pop=x"), true },
        CameraCase { "other text", QStringLiteral("hello"), true }));

TEST(ScannerOnTasks, DecodesOnABackgroundTaskAndDeliversOnTheUserInterfaceThread)
{
    FakeTransport transport;
    Tasks tasks(transport);
    const NumberFormat numbers(QLocale::c());
    // Stays null unless the decoding really runs, which is checked before the threads are
    // compared.
    QThread* decodedOn = nullptr;
    const QrScanner::Runner onTasks = QrScanner::onTasks(tasks);
    QrScanner scanner(
        [&](QrScanner::Decode decode, QrScanner::Deliver deliver) {
            // Wraps the decoding to note its thread and passes the delivery on unchanged, so the
            // scheduling under test is the client's own.
            onTasks(
                [&decodedOn, decode] {
                    decodedOn = QThread::currentThread();
                    return decode();
                },
                std::move(deliver));
        },
        numbers);
    QThread* deliveredOn = nullptr;
    QString text;
    QObject::connect(
        &scanner, &QrScanner::codeRead, &scanner, [&](const QString& read, const QList<ScanReading>&) {
            deliveredOn = QThread::currentThread();
            text = read;
        });
    scanner.start();
    FakeCamera camera { scanner, codeFrame(QStringLiteral("pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM")) };
    camera.deliver(4);
    // Decoding and delivery happen after deliver() has returned, so nothing may be checked before
    // the tasks are idle. This also orders the background write to decodedOn before the read
    // below.
    ASSERT_TRUE(tasks.waitForIdle());

    EXPECT_EQ(text, QStringLiteral("pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM"));
    // The application object's thread is the user interface thread; slots of codeRead may
    // therefore touch widgets.
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
    ASSERT_NE(decodedOn, nullptr);
    EXPECT_NE(decodedOn, QCoreApplication::instance()->thread());
    EXPECT_FALSE(scanner.scanInProgress());
}

} // namespace
