#pragma once

#include <QImage>
#include <QObject>

namespace kestrova {

// The camera behind the scan panel: the platform's, or a stand-in. The scanner
// makes one and switches it on and off; frames come only while it is on.
class ScanCamera : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    // A frame that owns its pixels, on the user-interface thread.
    void frameArrived(const QImage& frame);
    // There is no camera, or it failed; images can still be read.
    void unavailable();
};

} // namespace kestrova
