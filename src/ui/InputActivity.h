#pragma once

#include <QObject>

namespace kestrova {

class IdleLock;

// Tells the idle lock of the user's input anywhere in the application: keys,
// pointer presses, moves and wheel turns, touches. Only input from the window
// system counts, never an event the program sends itself.
class InputActivity : public QObject {
    Q_OBJECT
public:
    explicit InputActivity(IdleLock& lock, QObject* parent = nullptr);

    static bool isInput(const QEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IdleLock& m_lock;
};

} // namespace kestrova
