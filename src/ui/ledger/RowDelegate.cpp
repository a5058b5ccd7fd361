/*
 * Draws list rows from their slots, with no widget behind them. Painting fetches the row, has its
 * slots placed for the width at hand, then draws each as a picture or a text. Font measures are
 * kept between paints until the view's font changes, and pictures come from Qt's application-wide
 * pixmap cache.
 */
#include "ui/ledger/RowDelegate.h"

#include "lists/ListModel.h"
#include "lists/RowLayout.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace kestrova {

RowDelegate::RowDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Defined here because the header only declares FontMeasure, and unique_ptr needs the complete
// type to delete it.
RowDelegate::~RowDelegate() = default;

QPixmap RowDelegate::picture(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    // The pixel ratio is part of the key, so a 16x16 picture is cached apart for ratio 1 (16
    // pixels) and ratio 2 (32 pixels).
    const QString key = QStringLiteral("kestrova-row:%1:%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * devicePixelRatio);
    // From here the painter works in logical units: at ratio 2, drawing into 16x16 fills the 32x32
    // pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents, which would show through wherever the SVG draws
    // nothing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter has to let go of the pixmap before it is copied into the cache.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Slots are placed on W, the window's width, and laid out inside the row
    // the view gives.
    const auto* model = qobject_cast<const ListModel*>(index.model());
    // A copy is taken because the layout for this width is written into it. An index from another
    // kind of model, such as a proxy, supplies its row through RowRole.
    rows::Row row = model ? model->row(index.row()) : index.data(ListModel::RowRole).value<rows::Row>();
    if (!m_measure || m_measureBase != option.font) {
        m_measureBase = option.font;
        m_measure = std::make_unique<rows::FontMeasure>(option.font);
    }
    rows::layOut(row, option.rect.width(), *m_measure);

    painter->save();
    painter->setClipRect(option.rect);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, m_selection);
    const QPoint origin = option.rect.topLeft();
    for (const rows::Slot& slot : std::as_const(row.items)) {
        const QRect area = slot.rect.translated(origin);
        if (!slot.picture.isEmpty()) {
            painter->drawPixmap(
                area.topLeft(), picture(slot.picture, area.size(), painter->device()->devicePixelRatioF()));
            continue;
        }
        if (slot.text.isEmpty() || area.width() <= 0 || area.height() <= 0)
            continue;
        painter->setFont(m_measure->font(slot.pointSize, slot.bold));
        painter->setPen(slot.colour);
        if (slot.wordWrap) {
            painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slot.text);
            continue;
        }
        // The text is measured with the painter's font, so setFont has to come first.
        const QString shown = slot.elided
            ? painter->fontMetrics().elidedText(slot.text, Qt::ElideRight, area.width())
            : slot.text;
        // Glyphs may reach a point past their advance.
        painter->drawText(area.adjusted(0, 0, 2, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = index.data(Qt::SizeHintRole).toSize();
    // A model that gives no size hint yields an invalid size here, and the base class decides
    // instead.
    return size.isValid() ? size : QStyledItemDelegate::sizeHint(option, index);
}

} // namespace kestrova
