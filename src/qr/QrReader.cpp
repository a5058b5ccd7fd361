/*
 * Turns a QImage into the distinct texts of its barcodes. Both readFrame() and readImage() end in
 * read(), which wraps the pixels in a ZXing view and converts them to grey only when their layout
 * has no match there. readFrame() passes the frame on as it is, while readImage() first flattens
 * transparency onto white and tries again with inverted pixels if nothing was found. No state is
 * kept between calls.
 */
#include "qr/QrReader.h"

#include <QImageReader>

#include <optional>

// Result::text() as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace kestrova {

namespace {

// Formats zxing-cpp reads in place; others are converted to grey first.
std::optional<ZXing::ImageFormat> pixelFormat(QImage::Format format)
{
    // These formats hold 0xAARRGGBB words in the machine's byte order, so in little-endian memory
    // the bytes run blue, green, red, alpha. The 8888 and 888 formats are defined byte by byte and
    // need no such choice.
    constexpr bool little = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    switch (format) {
    case QImage::Format_Grayscale8:
        return ZXing::ImageFormat::Lum;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return little ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return ZXing::ImageFormat::RGBX;
    case QImage::Format_RGB888:
        return ZXing::ImageFormat::RGB;
    case QImage::Format_BGR888:
        return ZXing::ImageFormat::BGR;
    default:
        return std::nullopt;
    }
}

QStringList read(const QImage& image, const ZXing::DecodeHints& hints)
{
    if (image.isNull())
        return {};
    // Declared outside the branch because the view below only points at the pixels: a converted
    // image must live until ReadBarcodes returns.
    QImage grey;
    const QImage* source = &image;
    std::optional<ZXing::ImageFormat> format = pixelFormat(image.format());
    if (!format) {
        grey = image.convertToFormat(QImage::Format_Grayscale8);
        source = &grey;
        format = ZXing::ImageFormat::Lum;
    }
    const ZXing::ImageView view(
        source->constBits(), source->width(), source->height(), *format, int(source->bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const QString text = QString::fromStdString(result.text());
        if (!texts.contains(text))
            texts += text;
    }
    return texts;
}

// Grey over a white ground, so a code drawn on a transparent image keeps its
// light modules light.
QImage greyOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage grey(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Blends with white, where adding 127 rounds to the nearest value: black at alpha 0
            // gives 255, at 128 gives 127 and at 255 gives 0. The formula needs colours not
            // premultiplied by alpha, hence the conversion to ARGB32.
            out[x] = uchar((qGray(in[x]) * alpha + 255 * (255 - alpha) + 127) / 255);
        }
    }
    return grey;
}

} // namespace

QStringList QrReader::readFrame(const QImage& frame)
{
    // All formats, rotations and a downscaled pass, stopping at the first code;
    // only the slow exhaustive line search of "try harder" is left out.
    return read(frame, ZXing::DecodeHints().setTryHarder(false).setMaxNumberOfSymbols(1));
}

QStringList QrReader::readImage(const QImage& image)
{
    if (image.isNull())
        return {};
    QImage grey = greyOnWhite(image);
    const ZXing::DecodeHints hints;
    QStringList texts = read(grey, hints);
    if (texts.isEmpty()) {
        // Inverting detaches the pixels first, so the caller's image keeps its own even if it was
        // already grey.
        grey.invertPixels();
        texts = read(grey, hints);
    }
    return texts;
}

QrReader::Loaded QrReader::load(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    Loaded loaded;
    loaded.image = reader.read();
    if (loaded.image.isNull())
        loaded.error = reader.errorString();
    return loaded;
}

} // namespace kestrova
