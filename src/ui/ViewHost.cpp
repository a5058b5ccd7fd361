/*
 * Carries the navigator's view states over to real widgets. Each viewChanged signal reaches
 * apply(), which looks the widget up by name, sets or removes its fade effect and shows or hides
 * it. A view that goes from hidden to shown is also restacked among its siblings.
 */
#include "ui/ViewHost.h"

#include "navigation/Navigator.h"

#include <QGraphicsOpacityEffect>

namespace kestrova {

ViewHost::ViewHost(Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{
    connect(&m_navigator, &Navigator::viewChanged, this, &ViewHost::apply);
}

void ViewHost::add(QWidget* widget, Layer layer)
{
    // The objectName must be set before this call, since it is the key for all later lookups. The
    // layer is stored before apply(), because restack() may read it there.
    m_widgets.insert(widget->objectName(), widget);
    m_layers.insert(widget, layer);
    apply(widget->objectName(), m_navigator.isVisible(widget->objectName()),
        m_navigator.opacity(widget->objectName()));
}

void ViewHost::apply(const QString& name, bool visible, double opacity)
{
    // Null for a name never added and for a widget since destroyed; both are ignored.
    QWidget* widget = m_widgets.value(name);
    if (widget == nullptr)
        return;
    // The effect only lives during a fade: a web view inside a widget with a
    // graphics effect would not draw.
    if (visible && opacity < 1.0) {
        // The steps of one fade reuse the same effect and only change its opacity.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
        if (effect == nullptr) {
            effect = new QGraphicsOpacityEffect(widget);
            widget->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    } else if (widget->graphicsEffect() != nullptr) {
        widget->setGraphicsEffect(nullptr);
    }
    if (visible) {
        // isHidden() tells the widget's own state even while its window is not shown. Restacking
        // only on this change keeps fade steps from raising the view again and again.
        const bool wasVisible = !widget->isHidden();
        widget->setVisible(true);
        if (!wasVisible)
            restack(widget);
    } else {
        widget->setVisible(false);
    }
}

void ViewHost::restack(QWidget* shown)
{
    shown->raise();
    const Layer layer = m_layers.value(shown);
    // Going upwards leaves the highest layer on top: after a SubPanelLayer view is raised, visible
    // siblings of layers 2, 3, 4 and 5 are raised in turn. raise() only orders widgets of one
    // parent, hence the parent test.
    for (int higher = layer + 1; higher <= BannerLayer; ++higher) {
        for (auto it = m_layers.cbegin(); it != m_layers.cend(); ++it) {
            if (it.value() == higher && it.key()->parentWidget() == shown->parentWidget()
                && !it.key()->isHidden())
                it.key()->raise();
        }
    }
}

} // namespace kestrova
