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
    // W is the width the view gives the row, so every slot stays inside it.
    const auto* model = qobject_cast<const ListModel*>(index.model());
    const rows::Row row = model ? model->row(index.row(), option.rect.width())
                                : index.data(ListModel::RowRole).value<rows::Row>();
    painter->save();
    painter->setClipRect(option.rect);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, m_selection);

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
        const QFontMetrics metrics = painter->fontMetrics();
        if (slot->wordWrap) {
            painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, slot->text);
            continue;
        }
        const int advance = metrics.horizontalAdvance(slot->text);
        // A label may use the row's free width beyond its own.
        const int rowRight = option.rect.right() - 4;
        QRect text(area.x(), area.y() + (area.height() - metrics.height()) / 2,
            std::min(advance, rowRight - option.rect.left()), metrics.height());
        const auto meetsDrawn = [&drawn](const QRect& rect) {
            return std::any_of(drawn.cbegin(), drawn.cend(), [&rect](const QRect& other) { return other.intersects(rect); });
        };
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& other : std::as_const(drawn)) {
                if (other.intersects(text)) {
                    text.moveLeft(other.right() + 7);
                    moved = true;
                }
            }
        }
        // A text on the right running past the row's end comes back inside
        // where it meets nothing; others are shortened.
        const int overflow = text.right() - rowRight;
        if (overflow > 0 && text.left() > option.rect.center().x() && !meetsDrawn(text.translated(-overflow, 0)))
            text.translate(-overflow, 0);
        else if (overflow > 0)
            text.setRight(rowRight);
        const QString shown
            = advance <= text.width() ? slot->text : metrics.elidedText(slot->text, Qt::ElideRight, text.width());
        painter->drawText(text.adjusted(0, 0, 2, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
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
