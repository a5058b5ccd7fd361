/*
 * Watches the events passed to it as an event filter and reports those that are user input to the
 * idle lock.
 */
#include "ui/InputActivity.h"

#include "session/IdleLock.h"

#include <QEvent>

namespace kestrova {

// Keeps only a reference: the lock must outlive this filter.
InputActivity::InputActivity(IdleLock& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
}

bool InputActivity::isInput(const QEvent& event)
{
    if (!event.spontaneous())
        return false;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

bool InputActivity::eventFilter(QObject* watched, QEvent* event)
{
    if (isInput(*event))
        m_lock.activity();
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova
