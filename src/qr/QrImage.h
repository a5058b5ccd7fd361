#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace kestrova {

// QR codes as images for the QR panel and the key panels: the module matrix is
// scaled to the paint area's height and drawn at its left edge.
class QrImage {
public:
    static constexpr int QuietZone = 4;
    static constexpr QRgb White = 0xFFFFFFFF;
    static constexpr QRgb Black = 0xFF000000;

    // The modules including the quiet zone; size 0 when the text cannot be encoded.
    struct Matrix {
        int size = 0;
        std::vector<bool> dark;
        bool isDark(int row, int column) const
        {
            return dark[std::size_t(row) * std::size_t(size) + std::size_t(column)];
        }
    };

    static Matrix encode(const QString& text);

    // An image of the area's size, white where no module is drawn; a text that
    // cannot be encoded gives a white image.
    static QImage draw(const QString& text, const QSize& area);
};

} // namespace kestrova
