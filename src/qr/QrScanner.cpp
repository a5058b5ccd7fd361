/*
 * Takes camera frames and images, has the runner decode them and turns the texts into status lines
 * and readings. takeFrame() and readImage() both lead to decode(), whose result returns through
 * apply(). The active flag and the session number decide there whether a result still counts, and
 * the count of running decodings holds back further frames.
 */
#include "qr/QrScanner.h"

#include "net/Tasks.h"
#include "qr/QrReader.h"
#include "qr/ScanCamera.h"
#include "texts/Texts.h"

#include <QPointer>

#include <algorithm>

namespace kestrova {

QrScanner::Runner QrScanner::onTasks(Tasks& tasks)
{
    return [&tasks](Decode decode, Deliver deliver) {
        tasks.start([&tasks, decode = std::move(decode), deliver = std::move(deliver)] {
            const QStringList texts = decode();
            // Captures by reference, which relies on onUi() blocking until the delivery has run.
            tasks.onUi([&] { deliver(texts); });
        });
    };
}

QrScanner::QrScanner(Runner runner, const NumberFormat& numbers, QObject* parent)
    : QObject(parent)
    , m_runner(std::move(runner))
    , m_numbers(numbers)
    , m_result(QStringLiteral("..."))
{
}

// Defined here, where ScanCamera is a complete type, as the unique_ptr needs to delete it.
QrScanner::~QrScanner() = default;

void QrScanner::setCamera(CameraMaker make)
{
    m_camera.reset();
    m_makeCamera = std::move(make);
}

void QrScanner::start()
{
    m_active = true;
    // A result started before a stop and a new start carries the old number, so apply() drops it.
    ++m_session;
    if (!m_camera && m_makeCamera) {
        m_camera = m_makeCamera();
        // The scanner stays active without a camera, so images are still read, and the next start
        // tries to make one again.
        if (!m_camera)
            return;
        connect(m_camera.get(), &ScanCamera::frameArrived, this, [this](const QImage& frame) {
            if (!m_active)
                return;
            emit frameShown(frame);
            takeFrame(frame);
        });
        connect(m_camera.get(), &ScanCamera::unavailable, this, &QrScanner::cameraUnavailable);
    }
    if (m_camera)
        m_camera->start();
}

void QrScanner::stop()
{
    m_active = false;
    if (m_camera)
        m_camera->stop();
}

void QrScanner::takeFrame(const QImage& frame)
{
    if (!m_active || scanInProgress())
        return;
    // Frames turned away above are not counted. The count runs on across starts: the 4th, 8th and
    // 12th frames taken are decoded.
    if (++m_framesTaken % 4 != 0)
        return;
    m_scanBitmap = frame;
    decode(Source::Frame, m_scanBitmap);
}

void QrScanner::readImage(const QImage& image)
{
    if (!m_active)
        return;
    if (image.isNull()) {
        m_imageProblem = "This image cannot be read.";
        emit linesChanged();
        return;
    }
    decode(Source::Image, image);
}

// The flag is raised here rather than on the task, so that no frame taken
// before the task starts can begin a second decoding.
void QrScanner::decode(Source source, const QImage& image)
{
    // A count rather than a flag, since an image may be decoded while a frame still is.
    ++m_decoding;
    // The scanner may be gone when the result arrives; the guarded pointer is then null and the
    // result is dropped.
    const QPointer<QrScanner> self(this);
    m_runner(
        [source, image] {
            return source == Source::Frame ? QrReader::readFrame(image) : QrReader::readImage(image);
        },
        [self, source, session = m_session](const QStringList& texts) {
            if (self)
                self->apply(source, session, texts);
        });
}

void QrScanner::apply(Source source, int session, const QStringList& texts)
{
    // Lowered before the checks: a dropped result that left the count up would block all later
    // frames.
    --m_decoding;
    if (!m_active || session != m_session)
        return;
    addDot();
    if (texts.isEmpty()) {
        if (source == Source::Image) {
            m_imageProblem = "No code was found in this image.";
            emit linesChanged();
        }
        return;
    }

    // Of several codes, the first the client understands.
    QString text = texts.front();
    // Stays empty when no text is understood; the first text is then shown and reported.
    QList<ScanReading> readings;
    for (const QString& candidate : texts) {
        readings = ScanReading::read(candidate, m_numbers);
        if (!readings.isEmpty()) {
            text = candidate;
            break;
        }
    }
    m_imageProblem = nullptr;
    m_result = text;
    emit linesChanged();
    if (std::any_of(readings.cbegin(), readings.cend(), [](const ScanReading& r) { return r.endsScanning; }))
        stop();
    emit codeRead(text, readings);
}

void QrScanner::addDot()
{
    // With the English label of 11 characters, five dots make 16, so the next call switches to
    // dots only and shows two. From then on the line grows to 16 dots and falls back to two.
    if (statusText().size() > 15) {
        m_statusRestarted = true;
        m_dots = 1;
    }
    ++m_dots;
    emit linesChanged();
}

QString QrScanner::statusText() const
{
    const QString dots(m_dots, u'.');
    return m_statusRestarted ? dots : texts::tr("Scan Status") + dots;
}

QString QrScanner::resultText() const
{
    return m_imageProblem ? texts::tr(m_imageProblem) : m_result;
}

} // namespace kestrova
