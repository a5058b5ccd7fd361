/*
 * Checks the QR drawing from two sides: a separate decoder must read the text back, and the pixels
 * must match the module matrix the drawing is made from. The geometry follows from the height of
 * the area alone, so a wide area leaves white to the right of the square. A text that fits no code
 * gives an empty matrix and a plain white image.
 */
#include "qr/QrImage.h"

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

const QString BitcoinLink = QStringLiteral("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo");

// Returns an empty string when no valid code is found, which no text in these tests equals.
QString readQr(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels, so grey must stay alive until decoding is done. The row length
    // is passed because QImage may pad its rows beyond the width.
    const ZXing::ImageView view(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

class QrImageReadBack : public testing::TestWithParam<const char*> { };

TEST_P(QrImageReadBack, GivesTheSameText)
{
    const QString text = QString::fromLatin1(GetParam());
    EXPECT_EQ(readQr(QrImage::draw(text, QSize(330, 330))), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QrImageReadBack,
    testing::Values("bitcoin:1FsSia9rv4NeEwvJ2GvXrX7LyxYspbN2mo",
        "kestrova:kvx12345678901234567890123456789012345678901234567",
        "pocketcoin:PQ8AiCHJaTZAThr2TnpkQYDyVd1Hidq4PM",
        "L5nJeqKmpHp4P7F8ZYyjwc5a7P4d8EabuGAzfGJk7yC1BJyzNaEd", "bitcoin:"));

// Modules are squares of height / (symbol size + 8) points, a real number, so
// each module's centre pixel shows its colour and nothing but black and white is drawn.
TEST(QrImage, ModulesScaleToTheHeight)
{
    const QrImage::Matrix matrix = QrImage::encode(BitcoinLink);
    ASSERT_GT(matrix.size, 0);
    // QR symbols measure 21, 25, 29 and so on up in steps of 4. With the quiet zone taken off both
    // sides, a symbol of 29 leaves 29 - 21 = 8, which divides by 4.
    EXPECT_EQ((matrix.size - 2 * QrImage::QuietZone - 21) % 4, 0);

    // An uneven size makes fractional modules likely: a symbol of 29 with its quiet zone is 37
    // modules wide, and 301 / 37 is about 8.14 pixels.
    const QSize area(301, 301);
    const QImage image = QrImage::draw(BitcoinLink, area);
    ASSERT_EQ(image.size(), area);
    const double module = double(area.height()) / matrix.size;
    for (int row = 0; row < matrix.size; ++row) {
        for (int column = 0; column < matrix.size; ++column) {
            // Half a module is added to hit the centre, away from rounded edges. With modules of
            // 8.14 pixels, column 0 is sampled at pixel 4 and column 1 at pixel 12.
            const QRgb pixel = image.pixel(int((column + 0.5) * module), int((row + 0.5) * module));
            ASSERT_EQ(pixel, matrix.isDark(row, column) ? QrImage::Black : QrImage::White)
                << row << ", " << column;
        }
    }
    // Smoothed edges would bring in greys, which the centre samples above cannot notice.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(image.pixel(x, y) == QrImage::Black || image.pixel(x, y) == QrImage::White);
    }
}

TEST(QrImage, WideAreaDrawsTheSquareAtTheLeft)
{
    const QImage wide = QrImage::draw(BitcoinLink, QSize(520, 300));
    ASSERT_EQ(wide.size(), QSize(520, 300));
    // The left 300 columns must equal the square drawing pixel for pixel, so the extra width
    // neither shifts nor stretches the code.
    EXPECT_EQ(wide.copy(0, 0, 300, 300), QrImage::draw(BitcoinLink, QSize(300, 300)));
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = 300; x < wide.width(); ++x)
            ASSERT_EQ(wide.pixel(x, y), QrImage::White) << x << ", " << y;
    }
    EXPECT_EQ(readQr(wide), BitcoinLink);
}

TEST(QrImage, TextTooLongForACodeGivesAWhiteImage)
{
    // The largest QR symbol holds 2953 bytes, so 8000 letters fit in none.
    const QString text(8000, u'x');
    // Size 0 is how encode() reports that there is no code.
    EXPECT_EQ(QrImage::encode(text).size, 0);
    QImage white(QSize(100, 80), QImage::Format_ARGB32);
    white.fill(QrImage::White);
    EXPECT_EQ(QrImage::draw(text, QSize(100, 80)), white);
}

} // namespace
