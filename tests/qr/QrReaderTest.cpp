/*
 * Checks reading QR codes from files, still images and camera frames. Most codes are drawn by the
 * client's own QrImage, then altered the way real sources alter them: saved to a file, converted
 * to another pixel format, made transparent, inverted, or turned and covered with noise. load()
 * gives either an image or an error text; readImage() and readFrame() give a list of texts, which
 * is empty when nothing is found.
 */
#include "qr/QrReader.h"
#include "qr/QrImage.h"

#include "CameraFrame.h"
#include "support/TestData.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QString BitcoinLink
    = QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo?amount=0.5&label=Shop");

struct FileCase {
    const char* text;
    // Also picks the file format, since QImage::save goes by the suffix when no format is named.
    const char* suffix;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.suffix << " " << c.text;
}

class ReadBackThroughFile : public testing::TestWithParam<FileCase> { };

// The client's own QR drawing, saved as the user would save a screenshot and
// opened again as a file.
TEST_P(ReadBackThroughFile, GivesTheDrawnText)
{
    const QString text = QString::fromUtf8(GetParam().text);
    // The directory and the saved code are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("code.") + QLatin1StringView(GetParam().suffix));
    ASSERT_TRUE(QrImage::draw(text, QSize(330, 330)).save(path));

    const QrReader::Loaded loaded = QrReader::load(path);
    // Stops here on a failed load, with the loader's own error as the message.
    ASSERT_FALSE(loaded.image.isNull()) << loaded.error.toStdString();
    // Comparing whole lists also proves that the code is reported once and nothing else is found.
    EXPECT_EQ(QrReader::readImage(loaded.image), QStringList { text });
}

// The jpg case adds lossy compression, and the last case has line breaks, an empty line and an
// umlaut that must survive as UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, ReadBackThroughFile,
    testing::Values(FileCase { "kestrova:kvx12345678901234567890123456789012345678901234567", "png" },
        FileCase { "/kvtpayment?address=kvx1&description=Rent&amount=12,5&", "png" },
        FileCase { "bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo", "jpg" },
        FileCase { "BCD\n002\n1\nSCT\n\nJürgen Müller\nDE33100205000001194700\n", "png" }));

// These images come from the test data directory, not from QrImage, so reading does not merely
// agree with the client's own drawing.
TEST(ReadEpcSamples, GiveExactlyTheirText)
{
    for (const char* name : { "epc-qr-version-001", "epc-qr-version-002" }) {
        const QString base = QStringLiteral(KESTROVA_TESTDATA_DIR "/") + QLatin1StringView(name);
        const QrReader::Loaded loaded = QrReader::load(base + QStringLiteral(".png"));
        ASSERT_FALSE(loaded.image.isNull()) << name;
        EXPECT_EQ(QrReader::readImage(loaded.image),
            QStringList { QString::fromUtf8(readTestData(QLatin1StringView(name) + QStringLiteral(".txt"))) })
            << name;
    }
}

class PixelFormats : public testing::TestWithParam<QImage::Format> { };

// Both entry points must take the format as it comes; the caller does no conversion.
TEST_P(PixelFormats, AreReadAsFramesAndAsImages)
{
    const QImage image = QrImage::draw(BitcoinLink, QSize(300, 300)).convertToFormat(GetParam());
    // Makes sure the case really tests the format it names.
    ASSERT_EQ(image.format(), GetParam());
    EXPECT_EQ(QrReader::readFrame(image), QStringList { BitcoinLink });
    EXPECT_EQ(QrReader::readImage(image), QStringList { BitcoinLink });
}

INSTANTIATE_TEST_SUITE_P(Formats, PixelFormats,
    testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888,
        QImage::Format_RGBX8888, QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_Grayscale8,
        QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB16));

// A code copied from a web page often has no ground of its own; one shown by
// a dark theme has light modules.
TEST(ReadImage, TransparentGroundAndLightModules)
{
    const QImage drawn = QrImage::draw(BitcoinLink, QSize(300, 300));
    // ARGB32 stores one QRgb per pixel, which the cast below relies on, and has the alpha that the
    // transparent ground needs.
    QImage clear = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        // White pixels become 0, which is transparent and black at once. A reader that ignored
        // alpha would see black modules on black.
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x)
            line[x] = line[x] == QrImage::White ? 0u : line[x];
    }
    EXPECT_EQ(QrReader::readImage(clear), QStringList { BitcoinLink });

    QImage light = drawn;
    // Inverts the colours and leaves alpha alone, so the modules turn white on a black ground.
    light.invertPixels();
    EXPECT_EQ(QrReader::readImage(light), QStringList { BitcoinLink });
}

TEST(ReadImage, EveryCodeOnceEach)
{
    // Three squares of 300 fill the width of 900; each drawing brings its own quiet zone, which
    // keeps the codes apart.
    QImage sheet(900, 330, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, QrImage::draw(BitcoinLink, QSize(300, 300)));
    painter.drawImage(300, 0, QrImage::draw(QStringLiteral("kestrova:kvx1"), QSize(300, 300)));
    // The first link again: three codes are on the sheet but two texts are expected.
    painter.drawImage(600, 0, QrImage::draw(BitcoinLink, QSize(300, 300)));
    painter.end();
    QStringList texts = QrReader::readImage(sheet);
    // The order in which codes are found is not part of the check, so the texts are sorted first.
    texts.sort();
    EXPECT_EQ(texts, QStringList({ BitcoinLink, QStringLiteral("kestrova:kvx1") }));
}

TEST(ReadFrame, FindsTheCodeInACameraFrameAndNothingWithout)
{
    // The frame is made with a fixed random seed, so its clutter and noise are the same in each
    // run.
    EXPECT_EQ(QrReader::readFrame(cameraFrame(PaymentLink)), QStringList { PaymentLink });
    // The same desk without a code: clutter and noise must not be taken for one.
    EXPECT_TRUE(QrReader::readFrame(cameraFrame()).isEmpty());
    // A null image is accepted by both calls and simply holds no code.
    EXPECT_TRUE(QrReader::readFrame(QImage()).isEmpty());
    EXPECT_TRUE(QrReader::readImage(QImage()).isEmpty());
}

TEST(LoadImage, SaysWhyAFileCannotBeRead)
{
    QTemporaryDir dir;
    // The name promises a PNG but the content is plain text, so the load has to fail on what is
    // inside.
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closing writes the text out before the loader opens the file.
    file.close();
    // A file with the wrong content and one that does not exist must both give a null image with a
    // reason.
    for (const QString& path : { text, dir.filePath(QStringLiteral("missing.png")) }) {
        const QrReader::Loaded loaded = QrReader::load(path);
        EXPECT_TRUE(loaded.image.isNull()) << path.toStdString();
        EXPECT_FALSE(loaded.error.isEmpty()) << path.toStdString();
    }
}

} // namespace
