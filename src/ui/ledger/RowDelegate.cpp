#include "ui/ledger/RowDelegate.h"

#include "ledger/ListModel.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

namespace kestrova {

QPixmap RowDelegate::picture(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    const QString key = QStringLiteral("kestrova-row:%1:%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const rows::Row row = index.data(ListModel::RowRole).value<rows::Row>();
    painter->save();
    painter->setClipRect(option.rect);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));

    // Slots in reading order; a text that would run into one drawn before it
    // on the same line moves to its right.
    QList<const rows::Slot*> order;
    for (const rows::Slot& slot : row.items)
        order.append(&slot);
    std::stable_sort(order.begin(), order.end(), [](const rows::Slot* a, const rows::Slot* b) {
        return a->rect.y() != b->rect.y() ? a->rect.y() < b->rect.y() : a->rect.x() < b->rect.x();
    });
    QList<QRect> drawn;
    const QPoint origin = option.rect.topLeft();
    for (const rows::Slot* slot : order) {
        const QRect area = slot->rect.translated(origin);
        if (!slot->picture.isEmpty()) {
            painter->drawPixmap(area.topLeft(), picture(slot->picture, area.size(), painter->device()->devicePixelRatioF()));
            continue;
        }
        if (slot->text.isEmpty())
            continue;
        QFont font = option.font;
        font.setPixelSize(slot->pointSize);
        font.setBold(slot->bold);
        painter->setFont(font);
        painter->setPen(slot->colour);
        if (slot->wordWrap) {
            painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slot->text);
            continue;
        }
        const QFontMetrics metrics(font);
        const int width = std::min(metrics.horizontalAdvance(slot->text), area.width());
        QRect text(area.x(), area.y() + (area.height() - metrics.height()) / 2, width, metrics.height());
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& other : std::as_const(drawn)) {
                if (other.intersects(text)) {
                    text.moveLeft(other.right() + 7);
                    moved = true;
                }
            }
        }
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(slot->text, Qt::ElideRight, text.width()));
        drawn.append(text);
    }
    painter->restore();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = index.data(Qt::SizeHintRole).toSize();
    return size.isValid() ? size : QStyledItemDelegate::sizeHint(option, index);
}

} // namespace kestrova
