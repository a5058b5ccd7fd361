#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace kestrova::rows {
class FontMeasure;
}

namespace kestrova {

// Paints any list row from its slots: texts in their fonts and colours,
// pictures from the resources.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RowDelegate(QObject* parent = nullptr);
    ~RowDelegate() override;

    // The fill behind a selected row; its texts keep their colours.
    void setSelectionColour(const QColor& colour) { m_selection = colour; }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A picture of the resources at a size, drawn once and then cached.
    static QPixmap picture(const QString& path, const QSize& size, qreal devicePixelRatio);

private:
    QColor m_selection { 33, 100, 189, 70 };
    mutable std::unique_ptr<rows::FontMeasure> m_measure;
    mutable QFont m_measureBase;
};

} // namespace kestrova
