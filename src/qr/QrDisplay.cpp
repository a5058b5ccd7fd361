/*
 * Fills the QR panel's text and caption and fades the panel in and out; shown() is emitted last,
 * so its receivers find the new text.
 */
#include "qr/QrDisplay.h"

#include "navigation/Navigator.h"
#include "navigation/Views.h"

namespace kestrova {

QrDisplay::QrDisplay(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{
}

void QrDisplay::ShowQR(const QString& qrText, const QString& qrCaption)
{
    m_navigator.fadeIn(view::QrCode);
    text.setText(qrText);
    caption.setText(qrCaption);
    emit shown();
}

void QrDisplay::close()
{
    m_navigator.fadeOut(view::QrCode);
}

} // namespace kestrova
