#pragma once

#include "qr/QrImage.h"
#include "qr/ScanCamera.h"

#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace kestrova::test {

// A payment link as a shop would show it.
inline const QString PaymentLink
    = QStringLiteral("/kvtpayment?address=kvx12345678901234567890123456789012345678901234567&description="
                     "Invoice 2024-117&amount=12,5&");

// A 1280x720 camera frame: a lit desk with some clutter and sensor noise and,
// when a text is given, its QR code held slightly turned in the middle.
inline QImage cameraFrame(const QString& text = QString())
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient light(0, 0, 1280, 720);
    light.setColorAt(0, QColor(70, 62, 55));
    light.setColorAt(1, QColor(165, 150, 130));
    painter.fillRect(frame.rect(), light);
    QRandomGenerator random(7);
    for (int i = 0; i < 14; ++i) {
        const QRect clutter(
            random.bounded(1200), random.bounded(660), 40 + random.bounded(220), 15 + random.bounded(140));
        painter.fillRect(clutter, QColor::fromHsv(random.bounded(360), 70, 60 + random.bounded(170)));
    }
    if (!text.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(640, 360);
        painter.rotate(8);
        painter.drawImage(QPointF(-170, -170), QrImage::draw(text, QSize(340, 340)));
    }
    painter.end();
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int noise = random.bounded(17) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return frame;
}

// A video source of the tests' own in place of the system camera: it keeps
// every camera the scanner makes, and films only on those that are on.
struct TestCameras {
    struct Camera : ScanCamera {
        void start() override { on = true; }
        void stop() override { on = false; }
        bool isActive() const override { return on; }
        bool on = false;
    };

    std::unique_ptr<ScanCamera> make()
    {
        auto camera = std::make_unique<Camera>();
        made.append(camera.get());
        return camera;
    }
    int active() const
    {
        return int(std::count_if(
            made.cbegin(), made.cend(), [](const QPointer<Camera>& camera) { return camera && camera->on; }));
    }
    // Each camera that is on delivers the frame `count` times.
    void film(const QImage& frame, int count) const
    {
        for (const QPointer<Camera>& camera : made) {
            for (int i = 0; i < count && camera && camera->on; ++i)
                emit camera->frameArrived(frame);
        }
    }

    QList<QPointer<Camera>> made;
};

} // namespace kestrova::test
