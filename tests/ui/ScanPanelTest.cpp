#include "WindowFixture.h"

#include "navigation/Views.h"
#include "payments/Payments.h"
#include "qr/CameraFrame.h"
#include "qr/QrImage.h"
#include "qr/QrScanner.h"
#include "screens/Screens.h"
#include "ui/ScanPanel.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QString CodeA = QStringLiteral("/kvtpayment?address=kvxA&description=first&amount=1&");
const QString CodeB = QStringLiteral("/kvtpayment?address=kvxB&description=second&amount=2&");

enum class Step {
    Open, // the scan button of the KVT send panel
    ReadA, // the camera films code A until it is read
    FilmB, // the camera films code B for as long as one decoding takes
    FilmNothing,
    Close, // the scan panel's close button
    FadeFilmingA, // the fade-out runs to its end while the camera films
    FadeFilmingB,
    ReadB,
};

struct ScanCase {
    const char* name;
    QList<Step> steps;
    int applied;
    QString destination;
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScanPanelCamera : public testing::TestWithParam<ScanCase>, protected WindowFixture {
protected:
    void SetUp() override
    {
        openWindow();
        m_client->scanner().setCamera([this] { return cameras.make(); });
        QObject::connect(&m_client->scanner(), &QrScanner::codeRead, m_window.get(),
            [this](const QString&, const QList<ScanReading>& readings) {
                if (!readings.isEmpty())
                    ++applied;
            });
        m_client->screens().openPanel(PanelKind::Kestrova);
        m_client->navigator().fadeIn(view::SendKvt);
        settle();
    }
    void TearDown() override { closeWindow(); }

    Navigator& navigator() { return m_client->navigator(); }
    ScanPanel* scanPanel() { return m_window->findChild<ScanPanel*>(view::ScanQrCode); }

    // As many frames as make one decoding, then its result.
    void film(const QString& text)
    {
        cameras.film(text.isEmpty() ? blank : QrImage::draw(text, QSize(240, 240)), 4);
        ASSERT_TRUE(m_client->tasks().waitForIdle());
    }

    // The camera goes on filming while the panel fades, step by step, until
    // it is hidden; a code read again would start the fade anew.
    void fadeFilming(const QString& text)
    {
        for (int step = 0; navigator().isVisible(view::ScanQrCode); ++step) {
            ASSERT_LT(step, 30) << "the fade-out never ends";
            const double opacity = navigator().opacity(view::ScanQrCode);
            film(text);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !navigator().isVisible(view::ScanQrCode)
                        || navigator().opacity(view::ScanQrCode) != opacity;
                },
                2000));
        }
    }

    void run(Step step)
    {
        switch (step) {
        case Step::Open: {
            auto* scan = m_window->findChild<QWidget*>(view::SendKvt)
                             ->findChild<QToolButton*>(QStringLiteral("ButtonScan"));
            ASSERT_NE(scan, nullptr);
            scan->click();
            settle();
            ASSERT_TRUE(navigator().isShown(view::ScanQrCode));
            EXPECT_EQ(cameras.active(), 1);
            film(QString());
            EXPECT_FALSE(scanPanel()->camera()->pixmap().isNull());
            break;
        }
        case Step::ReadA:
        case Step::ReadB: {
            const int before = applied;
            film(step == Step::ReadA ? CodeA : CodeB);
            EXPECT_EQ(applied, before + 1);
            EXPECT_EQ(cameras.active(), 0) << "still filming after the code was read";
            break;
        }
        case Step::FilmB:
            film(CodeB);
            break;
        case Step::FilmNothing:
            film(QString());
            break;
        case Step::Close:
            scanPanel()->backButton()->click();
            EXPECT_EQ(cameras.active(), 0) << "still filming after the close";
            break;
        case Step::FadeFilmingA:
            fadeFilming(CodeA);
            break;
        case Step::FadeFilmingB:
            fadeFilming(CodeB);
            break;
        }
    }

    QImage blank = cameraFrame();
    TestCameras cameras;
    int applied = 0;
};

// Each scan has one camera, on while the panel is open; a code applies once
// and switches it off, and what the camera still sees as the panel fades is
// not read.
TEST_P(ScanPanelCamera, OneCameraPerPanelOnWhileItIsOpen)
{
    for (Step step : GetParam().steps) {
        ASSERT_NO_FATAL_FAILURE(run(step)) << int(step);
    }
    settle();
    EXPECT_FALSE(navigator().isVisible(view::ScanQrCode));
    EXPECT_EQ(cameras.made.size(), 1);
    EXPECT_EQ(cameras.active(), 0);
    EXPECT_EQ(applied, GetParam().applied);
    EXPECT_EQ(m_client->payments().sheet(Member::KvtSend).destination.text(), GetParam().destination);
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanPanelCamera,
    testing::Values(ScanCase { "a read", { Step::Open, Step::ReadA, Step::FadeFilmingA }, 1, "kvxA" },
        ScanCase { "closed without a read",
            { Step::Open, Step::FilmNothing, Step::Close, Step::FadeFilmingA }, 0, QString() },
        ScanCase { "a read, then the panel opened again",
            { Step::Open, Step::ReadA, Step::FadeFilmingA, Step::Open, Step::ReadB, Step::FadeFilmingB }, 2,
            "kvxB" },
        ScanCase { "two codes in a row during the fade",
            { Step::Open, Step::ReadA, Step::FilmB, Step::FadeFilmingB }, 1, "kvxA" },
        ScanCase { "opened again during the fade",
            { Step::Open, Step::ReadA, Step::Open, Step::ReadB, Step::FadeFilmingB }, 2, "kvxB" }));

} // namespace
