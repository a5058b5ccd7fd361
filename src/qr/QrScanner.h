#pragma once

#include "qr/ScanReading.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace kestrova {

class NumberFormat;
class ScanCamera;
class Tasks;

// The scan panel's logic: which camera frames are decoded, the status and
// result lines, and the code read, handed to whoever applies it. Frames and
// images come in on the user-interface thread; decoding runs through the
// runner, and the result comes back on the user-interface thread.
class QrScanner : public QObject {
    Q_OBJECT
public:
    using Decode = std::function<QStringList()>;
    using Deliver = std::function<void(const QStringList& texts)>;
    // Runs `decode` away from the user-interface thread, then `deliver` with
    // its texts on that thread. A runner may drop both when the program ends.
    using Runner = std::function<void(Decode decode, Deliver deliver)>;
    // A runner on the client's background tasks and their blocking hand-over.
    static Runner onTasks(Tasks& tasks);

    QrScanner(Runner runner, const NumberFormat& numbers, QObject* parent = nullptr);
    ~QrScanner() override;

    // Makes the camera at the first start; it is kept for every later one, so
    // there is never more than one. Without it only images are read.
    using CameraMaker = std::function<std::unique_ptr<ScanCamera>()>;
    void setCamera(CameraMaker make);
    ScanCamera* camera() const { return m_camera.get(); }

    // The scan panel opens (camera on) and closes (camera off). While closed,
    // frames and images are ignored and a decoding still running is dropped.
    // A code that ends scanning stops the scanner as closing does.
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // The camera's frame, after it was shown: every fourth frame taken while no
    // decoding runs is decoded. The frame must own its pixels (as
    // QVideoFrame::toImage gives them).
    void takeFrame(const QImage& frame);
    // An image from a file, the clipboard or a drop, decoded at once. A null
    // image stands for one that could not be read.
    void readImage(const QImage& image);

    bool scanInProgress() const { return m_decoding > 0; } // `fScanInProgress`
    int framesTaken() const { return m_framesTaken; } // `fFrameTake`
    const QImage& scanBitmap() const { return m_scanBitmap; } // `fScanBitmap`

    // "Scan Status", growing by a dot per decoded frame or image.
    QString statusText() const;
    // "...", then the last text read or why an image gave none.
    QString resultText() const;

signals:
    void linesChanged();
    // A camera frame to show, before it is taken.
    void frameShown(const QImage& frame);
    void cameraUnavailable();
    // A code was read: its text and what it means, in the order to apply.
    // `readings` is empty for a text the client does not understand; scanning
    // then goes on. A reading that ends scanning has already stopped the scanner.
    void codeRead(const QString& text, const QList<kestrova::ScanReading>& readings);

private:
    enum class Source { Frame, Image };
    void decode(Source source, const QImage& image);
    void apply(Source source, int session, const QStringList& texts);
    void addDot();

    Runner m_runner;
    const NumberFormat& m_numbers;
    CameraMaker m_makeCamera;
    std::unique_ptr<ScanCamera> m_camera;
    bool m_active = false;
    int m_session = 0; // one per start, so a late result of an earlier one is dropped
    int m_decoding = 0;
    int m_framesTaken = 0;
    QImage m_scanBitmap;
    // The status line shows its first text until it passes 15 characters,
    // then dots only.
    bool m_statusRestarted = false;
    int m_dots = 0;
    QString m_result;
    const char* m_imageProblem = nullptr;
};

} // namespace kestrova
