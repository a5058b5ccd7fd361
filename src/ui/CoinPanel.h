#pragma once

#include "screens/Screens.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace kestrova {

class ViewHost;

// The frame of the three coin panels and the fiat panel: a column of content
// boxes that scrolls vertically by dragging, pull-to-refresh where the panel
// has it, and the sub-panels that open over the panel.
class CoinPanel : public QWidget {
    Q_OBJECT
public:
    CoinPanel(Screens& screens, ViewHost& views, PanelKind kind, QWidget* parent = nullptr);

    PanelKind kind() const { return m_kind; }
    QScrollArea* scrollArea() const { return m_scroll; }

    // A box of the panel's column, below the boxes added before.
    void addBox(QWidget* box);
    // A box added before that holds a list: its height follows the list's
    // rows, `height(extra)`, where `extra` is how much taller than in the
    // default window the panel is.
    void fitToRows(QWidget* box, std::function<int(int extra)> height);
    // Sets those heights again, after the rows changed.
    void fitBoxes();
    // A sub-panel over the whole panel, hidden until its view is shown.
    void addSubPanel(QWidget* subPanel);
    // An inner list: over it the panel stops drag-scrolling so the list scrolls.
    void addInnerList(QWidget* list);

    bool dragScrolling() const { return m_dragScrolling; }
    void setDragScrolling(bool on) { m_dragScrolling = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Screens& m_screens;
    ViewHost& m_views;
    PanelKind m_kind;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QList<QWidget*> m_subPanels;
    QList<QWidget*> m_innerLists;
    QList<std::pair<QWidget*, std::function<int(int)>>> m_fitted;
    bool m_dragScrolling = true;
    std::optional<QPointF> m_pressed;
    int m_pressedOffset = 0;
    double m_dragStartY = 0;
    int m_dragStartOffset = 0;
};

} // namespace kestrova
