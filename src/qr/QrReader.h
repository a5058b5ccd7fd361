#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace kestrova {

// Reads barcodes of every format zxing-cpp knows from images: camera frames
// quickly, images from files, the clipboard or a drop thoroughly.
class QrReader {
public:
    // The text of the first code found in a camera frame, or nothing. The
    // frame is taken as opaque whatever its format says. Tuned for a 1280x720
    // frame in well under 15 ms: the camera delivers many frames, so each gets
    // a single quick pass.
    static QStringList readFrame(const QImage& frame);

    // The texts of the codes in an image, each once. Transparent parts count
    // as white, and light codes on a dark ground are read as well.
    static QStringList readImage(const QImage& image);

    struct Loaded {
        QImage image;
        QString error; // the reader's reason when the image is null
    };
    // PNG, JPEG and the other formats Qt reads, turned upright by their
    // orientation tag.
    static Loaded load(const QString& path);
};

} // namespace kestrova
