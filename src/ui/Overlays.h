#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrova {

class Banner;
class Busy;

// `RectWait`: a half-transparent black layer with a clock; a tap hides it.
class WaitOverlay : public QWidget {
    Q_OBJECT
public:
    explicit WaitOverlay(QWidget* parent = nullptr);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// `RectangleBanner`: the message banner at the top of the window.
class BannerView : public QWidget {
    Q_OBJECT
public:
    BannerView(Banner& banner, QWidget* parent = nullptr);
    void setColours(const QColor& background, const QColor& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    Banner& m_banner;
    QLabel* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_close;
    QColor m_background;
};

// The busy spinner: an arc turning in place of the refresh button.
class SpinnerView : public QWidget {
    Q_OBJECT
public:
    SpinnerView(Busy& busy, QWidget* parent = nullptr);
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Busy& m_busy;
    QColor m_colour { Qt::gray };
};

} // namespace kestrova
