#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace kestrova {

class Busy;
class ChoiceField;
class Screens;
class SpinnerView;

// `RectangleToolBar`: the menu button, the title of the panel shown, the
// marker of that panel, and the refresh button in whose place the busy
// spinner turns. With the menu on the right the order is mirrored.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    ToolBar(Screens& screens, Busy& busy, ChoiceField& menuSide, QWidget* parent = nullptr);

    static constexpr int kHeight = 50;
    QLabel* title() const { return m_title; }
    QToolButton* menuButton() const { return m_menu; }
    QToolButton* refreshButton() const { return m_refresh; }
    SpinnerView* spinner() const { return m_spinner; }
    QList<QLabel*> markers() const { return m_markers; }

private:
    void updateBusy();
    void updateSide();

    Busy& m_busy;
    ChoiceField& m_menuSide;
    QHBoxLayout* m_layout;
    QToolButton* m_menu;
    QLabel* m_title;
    QList<QLabel*> m_markers;
    QToolButton* m_refresh;
    SpinnerView* m_spinner;
};

} // namespace kestrova
