/*
 * Shows an address on one line, cut to fit, with a drawn padlock where the site form finds an
 * https host. setAddress keeps the whole address and derives m_shown and m_padlock from it;
 * refresh cuts m_shown anew after each change of address, font or width.
 */
#include "ui/AddressLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QUrl>

namespace kestrova {

namespace {

// The padlock takes a square of the text's height and a gap after it.
int padlockWidth(const QFontMetrics& metrics)
{
    // A text height of 18 gives 18 + 6 = 24 pixels.
    return metrics.height() + metrics.height() / 3;
}

} // namespace

AddressLabel::AddressLabel(Form form, QWidget* parent)
    : QLabel(parent)
    , m_form(form)
{
    setTextFormat(Qt::PlainText);
    // The width comes from the layout alone, so a long address cannot widen the label or stop it
    // from shrinking.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString AddressLabel::secureSite(const QString& address)
{
    // Strict parsing rejects a malformed address instead of repairing it.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    // Never a user name or password a link may carry.
    return url.adjusted(QUrl::RemoveUserInfo).authority();
}

void AddressLabel::setAddress(const QString& address)
{
    m_address = address;
    // A tool tip takes text that looks like markup as markup.
    setToolTip(Qt::mightBeRichText(address)
            ? QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(address.toHtmlEscaped())
            : address);
    setAccessibleName(address);
    const QString site = m_form == Form::Site ? secureSite(address) : QString();
    m_padlock = !site.isEmpty();
    m_shown = m_padlock ? site : address;
    // The margin comes first, because refresh measures the width that it leaves.
    makeRoomForPadlock();
    refresh();
}

void AddressLabel::makeRoomForPadlock()
{
    setContentsMargins(m_padlock ? padlockWidth(fontMetrics()) : 0, 0, 0, 0);
}

void AddressLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        makeRoomForPadlock();
        refresh();
    }
}

void AddressLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void AddressLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_padlock)
        return;
    // Drawn, not a glyph: fonts without one would show a box.
    const int size = fontMetrics().height();
    const QRectF box(0, (height() - size) / 2.0, size, size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette().color(foregroundRole());
    const QRectF body(box.left() + size * 0.15, box.top() + size * 0.45, size * 0.7, size * 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(body, size * 0.08, size * 0.08);
    QPainterPath shackle;
    const QRectF arc(box.left() + size * 0.3, box.top() + size * 0.1, size * 0.4, size * 0.6);
    shackle.moveTo(arc.left(), body.top());
    shackle.lineTo(arc.left(), arc.center().y());
    // Angles run anticlockwise from the right, so this goes from the left side over the top to the
    // right. At size 20 the legs join it at y 8 and end on the body at y 9.
    shackle.arcTo(arc, 180, -180);
    shackle.lineTo(arc.right(), body.top());
    painter.setPen(QPen(colour, qMax(1.5, size * 0.11)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);
}

void AddressLabel::refresh()
{
    // Cuts from m_shown, not from the label's text, so a wider label gets the lost characters
    // back.
    setText(fontMetrics().elidedText(m_shown, Qt::ElideMiddle, contentsRect().width()));
}

} // namespace kestrova
