#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kestrova {

// Which views (panels, sub-panels, overlays, markers) are shown, at what
// opacity, and their fades. Views are named by their objectName. A fade in
// makes the view visible at opacity 0 and raises it by 0.1 every 10 ms; a fade
// out lowers it from 0.9 by 0.1 every 10 ms and hides the view at the ninth
// step. Each view fades on its own, so any number of views can fade at once.
class Navigator : public QObject {
    Q_OBJECT
public:
    explicit Navigator(QObject* parent = nullptr);

    bool isVisible(const QString& view) const;
    // True while the view is visible and not fading out.
    bool isShown(const QString& view) const;
    double opacity(const QString& view) const;

    void show(const QString& view);
    void hide(const QString& view);
    void fadeIn(const QString& view);
    void fadeOut(const QString& view);

    // Ends every running fade at once (tests and start-up).
    void finishFades();

signals:
    void viewChanged(const QString& view, bool visible, double opacity);

private:
    enum class Fade { None, In, Out };
    struct State {
        bool visible = false;
        double opacity = 1.0;
        Fade fade = Fade::None;
        int step = 0;
    };
    void set(const QString& view, State state);
    void step();

    QHash<QString, State> m_views;
    QTimer m_fadeTimer;
};

} // namespace kestrova
