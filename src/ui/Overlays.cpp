/*
 * Paints three widgets: a dimming wait screen, a message banner and a turning arc. The banner and
 * the arc keep only their colours; what they show is read from Banner and Busy by reference, whose
 * change signals make them redraw and which must outlive them. Taps on the banner and its buttons
 * go to Banner::dismiss, while the wait screen merely emits tapped.
 */
#include "ui/Overlays.h"

#include "navigation/Feedback.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

WaitOverlay::WaitOverlay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(view::Wait);
    (new TextBinder(this))->name(this, "Please wait");
    // Keeps Qt from filling the widget before paintEvent, so the half-transparent black (alpha 128
    // of 255) dims the content below instead of covering it.
    setAttribute(Qt::WA_NoSystemBackground);
}

void WaitOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
    const int radius = 28;
    const QPoint centre = rect().center();
    painter.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    // The two hands of a clock face: y grows downwards, so -28 + 8 = -20 points up, and 28 - 12 =
    // 16 points right.
    painter.drawLine(centre, centre + QPoint(0, -radius + 8));
    painter.drawLine(centre, centre + QPoint(radius - 12, 0));
}

void WaitOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit tapped();
}

BannerView::BannerView(Banner& banner, QWidget* parent)
    : QWidget(parent)
    , m_banner(banner)
{
    setObjectName(view::Banner);
    auto* texts = new TextBinder(this);
    texts->name(this, "Message");
    m_text = makeLabel(this, QString());
    m_text->setObjectName(QStringLiteral("LabelBanner"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A label with selectable text handles the mouse itself, so a tap on it would not reach the
    // banner's mousePressEvent; the filter sees it first.
    m_text->installEventFilter(this);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ButtonBannerOk"));
    texts->text(m_ok, "OK");
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ButtonBannerCancel"));
    texts->text(m_cancel, "Cancel");
    m_close = new QPushButton(QStringLiteral("\u2715"), this);
    m_close->setObjectName(QStringLiteral("ButtonBannerClose"));
    texts->name(m_close, "Close message");
    m_close->setFlat(true);
    m_close->setFixedSize(24, 24);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 8);
    layout->addLayout(top);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    for (QPushButton* button : { m_ok, m_cancel, m_close })
        connect(button, &QPushButton::clicked, &m_banner, &Banner::dismiss);
    connect(&m_banner, &Banner::changed, this, &BannerView::update);
    update();
}

// Hides QWidget::update, so the repaint at the end needs the qualified name; a plain call would
// recurse without end. The height is the banner's less 20 but at least 40: 100 gives 80, and 50
// gives 40. Without a parent the geometry is left alone.
void BannerView::update()
{
    m_text->setText(m_banner.text());
    m_text->setAccessibleName(m_banner.text());
    m_ok->setVisible(m_banner.hasOk());
    m_cancel->setVisible(m_banner.hasCancel());
    if (parentWidget() != nullptr)
        setGeometry(0, 0, parentWidget()->width(), qMax(40, m_banner.height() - 20));
    QWidget::update();
}

void BannerView::setColours(const QColor& background, const QColor& text)
{
    m_background = background;
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, text);
    m_text->setPalette(palette);
    for (QPushButton* button : { m_ok, m_cancel, m_close }) {
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, text);
        button->setPalette(p);
    }
    QWidget::update();
}

void BannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : QColor(0x44, 0x44, 0x44));
}

void BannerView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_banner.dismiss();
}

// Waits for the release, because only then is it known whether a drag has selected text. The base
// call returns false, so the label still receives the event and can do the selecting.
bool BannerView::eventFilter(QObject* watched, QEvent* event)
{
    // The text stays selectable for copying; a tap on it dismisses like a tap beside it.
    if (watched == m_text && event->type() == QEvent::MouseButtonRelease && !m_text->hasSelectedText())
        m_banner.dismiss();
    return QWidget::eventFilter(watched, event);
}

SpinnerView::SpinnerView(Busy& busy, QWidget* parent)
    : QWidget(parent)
    , m_busy(busy)
{
    setObjectName(QStringLiteral("ArcSpinner"));
    (new TextBinder(this))->name(this, "Please wait");
    setFixedSize(30, 30);
    connect(&m_busy, &Busy::arcAngleChanged, this, qOverload<>(&QWidget::update));
}

void SpinnerView::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void SpinnerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    // drawArc counts sixteenths of a degree, counter-clockwise from three o'clock. The minus sign
    // makes a growing angle turn clockwise, and the span of 270 degrees leaves a quarter open: an
    // arcAngle of 90 starts at -1440, which is six o'clock.
    painter.drawArc(box, -m_busy.arcAngle() * 16, 270 * 16);
}

} // namespace kestrova
