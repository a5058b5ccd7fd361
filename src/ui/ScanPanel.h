#pragma once

#include "ui/SubPanel.h"

#include <QImage>

class QCamera;
class QLabel;
class QMediaCaptureSession;
class QPushButton;
class QVideoFrame;
class QVideoSink;

namespace kestrova {

class QrScanner;

// `RectangleScanQRCode`: the camera picture, the status and result lines, and
// the ways to read a code without a camera: an image file, the clipboard or an
// image dropped on the panel. The scanner decodes; the panel only shows.
class ScanPanel : public SubPanel {
    Q_OBJECT
public:
    ScanPanel(Navigator& navigator, QrScanner& scanner, QWidget* parent = nullptr);
    ~ScanPanel() override;

    QLabel* camera() const { return m_camera; }
    // For a file chosen without the dialog (tests, automation).
    void readFile(const QString& path);
    void pasteImage();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void opened(bool visible);
    void startCamera();
    void stopCamera();
    void frameArrived(const QVideoFrame& frame);
    void chooseFile();
    void showLines();

    QrScanner& m_scanner;
    QLabel* m_camera;
    QLabel* m_noCamera;
    QLabel* m_status;
    QLabel* m_result;
    QCamera* m_device = nullptr;
    QMediaCaptureSession* m_capture = nullptr;
    QVideoSink* m_sink = nullptr;
};

} // namespace kestrova
