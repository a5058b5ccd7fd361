#include "qr/QrImage.h"

#include <qrencode.h>

#include <memory>

namespace kestrova {

QrImage::Matrix QrImage::encode(const QString& text)
{
    const QByteArray data = text.toUtf8();
    // The mode hint only says how to encode what fits no other mode; libqrencode
    // picks the modes itself.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    Matrix matrix;
    if (!code)
        return matrix;

    matrix.size = code->width + 2 * QuietZone;
    matrix.dark.assign(std::size_t(matrix.size) * std::size_t(matrix.size), false);
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            if (code->data[row * code->width + column] & 1)
                matrix.dark[std::size_t(row + QuietZone) * std::size_t(matrix.size)
                    + std::size_t(column + QuietZone)]
                    = true;
        }
    }
    return matrix;
}

// Each module is a square of height / size points, a real number; a pixel is
// black when its centre lies in a dark module.
QImage QrImage::draw(const QString& text, const QSize& area)
{
    QImage image(area, QImage::Format_ARGB32);
    image.fill(White);
    const Matrix matrix = encode(text);
    if (matrix.size == 0 || image.isNull())
        return image;

    const double moduleSize = double(area.height()) / matrix.size;
    for (int y = 0; y < image.height(); ++y) {
        const int row = int((y + 0.5) / moduleSize);
        if (row >= matrix.size)
            break;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int column = int((x + 0.5) / moduleSize);
            if (column >= matrix.size)
                break;
            if (matrix.isDark(row, column))
                line[x] = Black;
        }
    }
    return image;
}

} // namespace kestrova
