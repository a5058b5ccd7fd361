#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kestrova {

class Navigator;

// Applies the navigator's view states to the widgets of the window: shown or
// hidden, and the opacity of a fade. Widgets are found by their objectName.
class ViewHost : public QObject {
    Q_OBJECT
public:
    explicit ViewHost(Navigator& navigator, QObject* parent = nullptr);

    // Stacking of sibling views: a view shown is raised above the views of its
    // layer and below the visible views of higher layers.
    enum Layer {
        PanelLayer = 0,
        SubPanelLayer = 1,
        ToolBarLayer = 2,
        MenuLayer = 3,
        OverlayLayer = 4,
        BannerLayer = 5
    };

    // Registers a view under its objectName and applies its current state.
    void add(QWidget* widget, Layer layer = PanelLayer);
    QWidget* widget(const QString& name) const { return m_widgets.value(name); }

private:
    void apply(const QString& name, bool visible, double opacity);

    void restack(QWidget* shown);

    Navigator& m_navigator;
    QHash<QString, QPointer<QWidget>> m_widgets;
    QHash<QWidget*, Layer> m_layers;
};

} // namespace kestrova
