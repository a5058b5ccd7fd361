#pragma once

#include "ui/SubPanel.h"

#include <QImage>

class QLabel;

namespace kestrova {

class QrScanner;

// `RectangleScanQRCode`: the camera picture, the status and result lines, and
// the ways to read a code without a camera: an image file, the clipboard or an
// image dropped on the panel. The scanner decodes and owns the camera, the
// system's default one; the panel only shows, and runs the scanner while it
// is open.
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
    void opened(bool open);
    void showFrame(const QImage& frame);
    void chooseFile();
    void showLines();

    QrScanner& m_scanner;
    QLabel* m_camera;
    QLabel* m_noCamera;
    QLabel* m_status;
    QLabel* m_result;
    // Shown and not fading out: a fade-out, after a code or the close button,
    // ends the scan at its start.
    bool m_open = false;
};

} // namespace kestrova
