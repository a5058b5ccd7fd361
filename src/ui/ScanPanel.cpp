#include "ui/ScanPanel.h"

#include "qr/QrReader.h"
#include "qr/QrScanner.h"
#include "shell/Navigator.h"
#include "shell/Views.h"
#include "shell/texts/Texts.h"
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
    connect(&m_scanner, &QrScanner::linesChanged, this, &ScanPanel::showLines);
    texts().add([this] { showLines(); });
    connect(&navigator, &Navigator::viewChanged, this, [this](const QString& name, bool visible) {
        if (name == view::ScanQrCode)
            opened(visible);
    });
    showLines();
}

ScanPanel::~ScanPanel()
{
    stopCamera();
}

void ScanPanel::showLines()
{
    m_status->setText(m_scanner.statusText());
    m_result->setText(m_scanner.resultText());
}

void ScanPanel::opened(bool visible)
{
    if (visible == m_scanner.isActive())
        return;
    if (visible) {
        m_scanner.start();
        startCamera();
    } else {
        m_scanner.stop();
        stopCamera();
    }
}

void ScanPanel::startCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    m_noCamera->setVisible(cameras.isEmpty());
    if (cameras.isEmpty())
        return;
    m_device = new QCamera(QMediaDevices::defaultVideoInput(), this);
    m_capture = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_capture->setCamera(m_device);
    m_capture->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &ScanPanel::frameArrived);
    connect(m_device, &QCamera::errorOccurred, this, [this] { m_noCamera->show(); });
    m_device->start();
}

void ScanPanel::stopCamera()
{
    if (m_device != nullptr)
        m_device->stop();
    delete m_capture;
    delete m_sink;
    delete m_device;
    m_capture = nullptr;
    m_sink = nullptr;
    m_device = nullptr;
}

void ScanPanel::frameArrived(const QVideoFrame& frame)
{
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_camera->setPixmap(
        QPixmap::fromImage(image.scaled(m_camera->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
    m_scanner.takeFrame(image);
}

void ScanPanel::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, texts::tr("Open image file"), QString(),
        texts::tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    if (!path.isEmpty())
        readFile(path);
}

void ScanPanel::readFile(const QString& path)
{
    const QrReader::Loaded loaded = QrReader::load(path);
    if (!loaded.image.isNull())
        m_camera->setPixmap(QPixmap::fromImage(
            loaded.image.scaled(m_camera->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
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
    if (data->hasImage() || data->hasUrls())
        event->acceptProposedAction();
}

void ScanPanel::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasImage()) {
        m_scanner.readImage(qvariant_cast<QImage>(data->imageData()));
    } else {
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
