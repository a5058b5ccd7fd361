/*
 * Shows a live camera picture while the scan view is open, and passes still images from a file,
 * the clipboard or a drop to the same scanner. Control starts at the navigator: a view change
 * reaches opened(), which starts or stops the scanner, and the scanner gets its SystemCamera from
 * a factory set by the panel. Frames, status and result come back as scanner signals that only
 * refresh labels. The panel keeps the scanner by reference, so the scanner must outlive it.
 */
#include "ui/ScanPanel.h"

#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "qr/QrReader.h"
#include "qr/QrScanner.h"
#include "qr/ScanCamera.h"
#include "texts/Texts.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QCamera>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestrova {

namespace {

// The system's default camera, made at the first start that finds one.
class SystemCamera : public ScanCamera {
public:
    using ScanCamera::ScanCamera;

    // May be called again and again: the capture chain is built once, and later calls reuse it.
    // Without a camera nothing is built, so one plugged in later is found by the next start.
    void start() override
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull()) {
            emit unavailable();
            return;
        }
        if (m_camera == nullptr) {
            m_camera = new QCamera(device, this);
            auto* capture = new QMediaCaptureSession(this);
            auto* sink = new QVideoSink(this);
            capture->setCamera(m_camera);
            capture->setVideoSink(sink);
            // A frame that cannot be converted gives a null image and is dropped here, so
            // frameArrived carries only real pictures.
            connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
                const QImage image = frame.toImage();
                if (!image.isNull())
                    emit frameArrived(image);
            });
            connect(m_camera, &QCamera::errorOccurred, this, &ScanCamera::unavailable);
        } else if (m_camera->cameraDevice() != device) {
            // The system default can change between two starts; the session and its sink stay, and
            // only the device is swapped.
            m_camera->setCameraDevice(device);
        }
        m_camera->start();
    }

    void stop() override
    {
        if (m_camera != nullptr)
            m_camera->stop();
    }

    bool isActive() const override { return m_camera != nullptr && m_camera->isActive(); }

private:
    QCamera* m_camera = nullptr;
};

} // namespace

ScanPanel::ScanPanel(Navigator& navigator, QrScanner& scanner, QWidget* parent)
    : SubPanel(navigator, view::ScanQrCode, "Scan QR code", parent)
    , m_scanner(scanner)
{
    texts().name(backButton(), "Close");
    setAcceptDrops(true);
    m_camera = makeLabel(this, QString());
    m_camera->setObjectName(QStringLiteral("CameraView"));
    m_camera->setMinimumHeight(260);
    m_camera->setAlignment(Qt::AlignCenter);
    m_camera->setStyleSheet(QStringLiteral("background-color: #ff000000; color: #ffbfbfbf;"));
    m_camera->setAttribute(Qt::WA_StyledBackground, true);
    m_camera->setWordWrap(true);
    texts().name(m_camera, "Drop an image with a code here.");
    rows()->addWidget(m_camera, 1);
    m_noCamera = makeLabel(this, QStringLiteral("LabelNoCamera"), role::Secondary, true);
    texts().text(m_noCamera, "No camera was found. Open an image file with the code instead.");
    m_noCamera->hide();
    rows()->addWidget(m_noCamera);
    m_status = makeLabel(this, QStringLiteral("LabelScanStatus"), role::Secondary, true);
    m_result = makeLabel(this, QStringLiteral("LabelScanResult"), nullptr, true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows()->addWidget(m_status);
    rows()->addWidget(m_result);
    auto* buttons = new QHBoxLayout;
    QPushButton* open = makeButton(this, QStringLiteral("ButtonOpenImage"));
    texts().text(open, "Open image file");
    QPushButton* paste = makeButton(this, QStringLiteral("ButtonPasteImage"));
    texts().text(paste, "Paste image");
    buttons->addWidget(open);
    buttons->addWidget(paste);
    rows()->addLayout(buttons);

    connect(open, &QPushButton::clicked, this, &ScanPanel::chooseFile);
    connect(paste, &QPushButton::clicked, this, &ScanPanel::pasteImage);
    // The scanner gets a factory instead of a camera, and gets it before opened() can start the
    // first scan.
    m_scanner.setCamera([] { return std::make_unique<SystemCamera>(); });
    connect(&m_scanner, &QrScanner::linesChanged, this, &ScanPanel::showLines);
    connect(&m_scanner, &QrScanner::frameShown, this, &ScanPanel::showFrame);
    connect(&m_scanner, &QrScanner::cameraUnavailable, m_noCamera, &QWidget::show);
    texts().add([this] { showLines(); });
    // The signal names the view that changed but not its new state, so other views are filtered
    // out and the navigator is asked.
    connect(&navigator, &Navigator::viewChanged, this, [this, &navigator](const QString& name) {
        if (name == view::ScanQrCode)
            opened(navigator.isShown(name));
    });
    // The signals report later changes only, so the first lines are fetched by hand.
    showLines();
}

ScanPanel::~ScanPanel()
{
    // Stops a scan that is still running when the panel is destroyed; after a normal close the
    // check in opened() makes this do nothing.
    opened(false);
}

void ScanPanel::showLines()
{
    m_status->setText(m_scanner.statusText());
    m_result->setText(m_scanner.resultText());
}

void ScanPanel::opened(bool open)
{
    // Several view changes can report the same state; only a real change may start or stop the
    // scanner.
    if (open == m_open)
        return;
    m_open = open;
    if (open) {
        // Hidden before the start, because a start without a camera can report that at once, and
        // hiding afterwards would wipe out the message.
        m_noCamera->hide();
        m_scanner.start();
    } else {
        m_scanner.stop();
    }
}

void ScanPanel::showFrame(const QImage& frame)
{
    // The frame keeps its proportions: 640 by 480 in a label of 400 by 260 becomes about 346 by
    // 260. The fast scaling suits a picture replaced with every frame; the still images below use
    // the smooth one.
    m_camera->setPixmap(
        QPixmap::fromImage(frame.scaled(m_camera->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void ScanPanel::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, texts::tr("Open image file"), QString(),
        texts::tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    // A cancelled dialog returns an empty path, which leaves the picture and the result as they
    // are.
    if (!path.isEmpty())
        readFile(path);
}

void ScanPanel::readFile(const QString& path)
{
    const QrReader::Loaded loaded = QrReader::load(path);
    if (!loaded.image.isNull())
        m_camera->setPixmap(QPixmap::fromImage(
            loaded.image.scaled(m_camera->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // A file that fails to load leaves the old picture standing, but its null image still goes to
    // the scanner, as pasteImage() does with an empty clipboard.
    m_scanner.readImage(loaded.image);
}

void ScanPanel::pasteImage()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (!image.isNull())
        m_camera->setPixmap(QPixmap::fromImage(
            image.scaled(m_camera->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_scanner.readImage(image);
}

void ScanPanel::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Qt delivers a drop only if the drag was accepted here. Any URL passes at this point;
    // dropEvent() picks out the local files.
    if (data->hasImage() || data->hasUrls())
        event->acceptProposedAction();
}

void ScanPanel::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Image data wins over URLs when a drag carries both.
    if (data->hasImage()) {
        m_scanner.readImage(qvariant_cast<QImage>(data->imageData()));
    } else {
        // Only the first local file is read: from a web link followed by two files, the link is
        // skipped and the second file ignored.
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                readFile(url.toLocalFile());
                break;
            }
        }
    }
    event->acceptProposedAction();
}

} // namespace kestrova
