/*
 * Keeps a rendered code in step with its text and the widget's size, so that painting only has to
 * copy a finished image onto a white ground.
 */
#include "ui/QrArea.h"

#include "qr/QrImage.h"

#include <QPainter>

namespace kestrova {

QrArea::QrArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBoxQR"));
}

void QrArea::setText(const QString& text)
{
    m_text = text;
    redraw();
}

void QrArea::redraw()
{
    // A null text clears the image, which leaves only the white ground.
    m_image = m_text.isNull() ? QImage() : QrImage::draw(m_text, size());
    update();
}

void QrArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_text.isNull())
        redraw();
}

void QrArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_image.isNull() && m_image.width() > 0 && m_image.height() > 0)
        painter.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
}

} // namespace kestrova
