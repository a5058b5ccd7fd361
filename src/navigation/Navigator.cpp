/*
 * Keeps the state of each view by name and moves all fades with one shared 10 ms timer. fadeIn()
 * and fadeOut() only record a starting state and start the timer; step() then advances every
 * fading view and stops the timer when none is left. Changes go through set(), which tells the
 * window by viewChanged. A name not seen before reads as a hidden view.
 */
#include "navigation/Navigator.h"

#include <cmath>

namespace kestrova {

Navigator::Navigator(QObject* parent)
    : QObject(parent)
{
    m_fadeTimer.setInterval(10);
    connect(&m_fadeTimer, &QTimer::timeout, this, &Navigator::step);
}

bool Navigator::isVisible(const QString& view) const
{
    return m_views.value(view).visible;
}

bool Navigator::isShown(const QString& view) const
{
    const State state = m_views.value(view);
    return state.visible && state.fade != Fade::Out;
}

double Navigator::opacity(const QString& view) const
{
    return m_views.value(view).opacity;
}

void Navigator::set(const QString& view, State state)
{
    const State old = m_views.value(view);
    m_views.insert(view, state);
    // A change of fade or step alone is not announced, so isShown() can turn false without a
    // signal.
    if (old.visible != state.visible || old.opacity != state.opacity)
        emit viewChanged(view, state.visible, state.opacity);
}

void Navigator::show(const QString& view)
{
    set(view, State { true, 1.0, Fade::None, 0 });
}

void Navigator::hide(const QString& view)
{
    set(view, State { false, 1.0, Fade::None, 0 });
}

void Navigator::fadeIn(const QString& view)
{
    const State current = m_views.value(view);
    // A view already fully shown stays as it is instead of blinking from opacity 0.
    if (current.visible && current.fade == Fade::None && current.opacity >= 1.0)
        return;
    State state { true, current.visible ? current.opacity : 0.0, Fade::In, 0 };
    // Turns a fade out around where it stands: at opacity 0.6 the step becomes 6, so the next tick
    // gives 0.7.
    if (current.visible && current.fade == Fade::Out)
        state.step = int(std::lround(state.opacity * 10.0));
    set(view, state);
    m_fadeTimer.start();
}

void Navigator::fadeOut(const QString& view)
{
    const State current = m_views.value(view);
    if (!current.visible)
        return;
    set(view, State { true, 0.9, Fade::Out, 0 });
    m_fadeTimer.start();
}

void Navigator::step()
{
    bool running = false;
    // The keys are copied because a slot on viewChanged may call back and insert into m_views
    // during the loop.
    const QStringList views = m_views.keys();
    for (const QString& view : views) {
        State state = m_views.value(view);
        if (state.fade == Fade::In) {
            ++state.step;
            state.opacity = qMin(1.0, state.step / 10.0);
            if (state.step >= 10)
                state.fade = Fade::None;
        } else if (state.fade == Fade::Out) {
            ++state.step;
            // The first tick gives 0.8 and the ninth 0, where the view is hidden and its opacity
            // goes back to 1.0 for the next plain show.
            state.opacity = qMax(0.0, 0.9 - state.step / 10.0);
            if (state.step >= 9) {
                state = State { false, 1.0, Fade::None, 0 };
            }
        } else {
            continue;
        }
        running = running || state.fade != Fade::None;
        set(view, state);
    }
    if (!running)
        m_fadeTimer.stop();
}

void Navigator::finishFades()
{
    const QStringList views = m_views.keys();
    for (const QString& view : views) {
        const State state = m_views.value(view);
        if (state.fade == Fade::In)
            show(view);
        else if (state.fade == Fade::Out)
            hide(view);
    }
    m_fadeTimer.stop();
}

} // namespace kestrova
