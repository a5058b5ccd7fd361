/*
 * Puts secrets on the clipboard with a timer that removes them again. copySecret builds the data
 * and hands it over, and the timer, a child of that data, later clears whichever clipboard mode
 * still holds it.
 */
#include "desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace kestrova {

QClipboard* clipboardIfAny()
{
    // The cast also fails when no application object exists, so both cases end in null before the
    // GUI clipboard is touched.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    return QGuiApplication::clipboard();
}

QMimeData* secretMimeData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    // The timer lives and dies with the data: whatever replaces the data on
    // the clipboard deletes it, and so the timer.
    auto* clear = new QTimer(data);
    clear->setObjectName(QStringLiteral("SecretClipboardClear"));
    clear->setSingleShot(true);
    clear->setInterval(kSecretClipboardMs);
    QObject::connect(clear, &QTimer::timeout, data, [data] {
        QClipboard* clipboard = clipboardIfAny();
        if (clipboard == nullptr)
            return;
        for (const QClipboard::Mode mode : { QClipboard::Clipboard, QClipboard::Selection }) {
            // Compares the object, not its text, so an equal text copied later is left alone.
            if (clipboard->mimeData(mode) == data) {
                clipboard->clear(mode);
                // Clearing deletes the data and with it this timer, so nothing may use either
                // afterwards.
                return;
            }
        }
    });
    // The time counts from here, when the data is made, not from when it reaches the clipboard.
    clear->start();
    return data;
}

void copySecret(const QString& text)
{
    if (QClipboard* clipboard = clipboardIfAny())
        clipboard->setMimeData(secretMimeData(text));
}

} // namespace kestrova
