#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "shell/Views.h"

namespace kestrova {

class Navigator;


// The busy spinner in the toolbar: one indicator for all chains. The first
// chain to finish turns it off even while another still runs.
class Busy : public QObject {
    Q_OBJECT
public:
    explicit Busy(QObject* parent = nullptr);

    bool isOn() const { return m_on; }
    // The refresh button stays hidden until the first request has finished.
    bool refreshButtonShown() const { return !m_on && m_finishedOnce; }
    int arcAngle() const { return m_angle; }

    void ShowArc1();
    void RectVisFalseDo();

signals:
    void changed();
    void arcAngleChanged(int angle);

private:
    bool m_on = false;
    bool m_finishedOnce = false;
    int m_angle = 0;
    QTimer m_timer;
};

// The message banner: text, height, optional OK and Cancel, and a countdown on
// the banner timer's ticks. A new message replaces the shown one and restarts
// the countdown with its own seconds.
class Banner : public QObject {
    Q_OBJECT
public:
    explicit Banner(Navigator& navigator, QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    int seconds() const { return m_seconds; }
    int height() const { return m_height; }
    bool hasOk() const { return m_ok; }
    bool hasCancel() const { return m_cancel; }
    bool isShown() const;

    void show(const QString& text, int seconds, int height, bool ok = false, bool cancel = false);
    // OK, Cancel, the close button or a tap: fades the banner out at once.
    void dismiss();
    // One tick of the once-a-second banner timer.
    void tick();
    // The banner timer runs from start-up to exit.
    void startTimer() { m_timer.start(); }

signals:
    void changed();

private:
    Navigator& m_navigator;
    QString m_text;
    int m_seconds = 0;
    int m_height = 100;
    bool m_ok = false;
    bool m_cancel = false;
    int m_ticks = 0;
    QTimer m_timer;
};

} // namespace kestrova
