/*
 * Lays content boxes in one scrolling column and turns mouse drags on the empty viewport into
 * scrolling and pull gestures. An event filter watches both the viewport and the registered inner
 * lists; they share one flag that says whether a drag may move the panel. Sub-panels lie over the
 * scroll area and follow the panel's size, and boxes registered with a height function are
 * measured again on each resize.
 */
#include "ui/CoinPanel.h"

#include "ui/MainWindow.h"
#include "ui/Theme.h"
#include "ui/ToolBar.h"
#include "ui/ViewHost.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kestrova {

CoinPanel::CoinPanel(Screens& screens, ViewHost& views, PanelKind kind, QWidget* parent)
    : QWidget(parent)
    , m_screens(screens)
    , m_views(views)
    , m_kind(kind)
{
    setObjectName(Screens::panelView(kind));
    setRole(this, role::Panel);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollPanel"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tabbing scrolls the focused control into view; the area itself is no stop.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("PanelContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(10);
    // The stretch stays last in the column and takes the spare height, so boxes keep to the top.
    m_column->addStretch();
    m_scroll->setWidget(content);
    m_scroll->viewport()->installEventFilter(this);
    hide();
}

void CoinPanel::addBox(QWidget* box)
{
    // Inserting at count minus one puts the box just before the closing stretch.
    m_column->insertWidget(m_column->count() - 1, box);
}

void CoinPanel::fitToRows(QWidget* box, std::function<int(int extra)> height)
{
    m_fitted.append({ box, std::move(height) });
    // The heights are set at once, so the function must be callable as soon as it is passed in.
    fitBoxes();
}

void CoinPanel::fitBoxes()
{
    // A panel no taller than in the default window gives 0, so the functions never get a negative
    // extra.
    const int extra = qMax(0, height() - (MainWindow::kHeight - ToolBar::kHeight));
    for (const auto& [box, boxHeight] : std::as_const(m_fitted))
        box->setFixedHeight(boxHeight(extra));
}

void CoinPanel::addSubPanel(QWidget* subPanel)
{
    subPanel->setParent(this);
    subPanel->setGeometry(rect());
    m_subPanels.append(subPanel);
    m_views.add(subPanel, ViewHost::SubPanelLayer);
}

void CoinPanel::addInnerList(QWidget* list)
{
    m_innerLists.append(list);
    // Without this attribute Qt sends no HoverMove events to the list.
    list->setAttribute(Qt::WA_Hover);
    list->installEventFilter(this);
}

void CoinPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    for (QWidget* subPanel : std::as_const(m_subPanels))
        subPanel->setGeometry(rect());
    fitBoxes();
}

bool CoinPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_innerLists.contains(watched)) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Enter || type == QEvent::HoverMove || type == QEvent::MouseButtonPress)
            m_dragScrolling = false;
        else if (type == QEvent::Leave)
            m_dragScrolling = true;
        // The events are only observed; the list still handles them itself.
        return false;
    }
    if (watched != m_scroll->viewport())
        return false;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_dragScrolling = true;
        m_pressed = mouse->position();
        m_pressedOffset = bar->value();
        m_dragStartY = mouse->position().y();
        m_dragStartOffset = bar->value();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || !m_dragScrolling)
            return false;
        // Content follows the pointer: a press at y 200 with offset 50, moved to y 170, gives 50 -
        // (-30) = 80. The scroll bar clamps values outside its range.
        bar->setValue(m_dragStartOffset - int(mouse->position().y() - m_dragStartY));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            return false;
        const QPointF down = *m_pressed;
        m_pressed.reset();
        // Both positions and both scroll offsets are passed, so the receiver can compare where the
        // drag began and ended. The fiat panel reports no pulls.
        if (m_kind != PanelKind::Fiat)
            m_screens.pulled(m_kind, down.y(), m_pressedOffset, mouse->position().y(), bar->value());
        return true;
    }
    default:
        return false;
    }
}

} // namespace kestrova
