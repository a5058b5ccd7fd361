#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace kestrova {

class Client;
class SpinnerView;

// `RectangleToolBar`: menu button, the title of the panel shown, and the
// refresh button in whose place the busy spinner turns.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    ToolBar(Client& client, QWidget* parent = nullptr);

    static constexpr int kHeight = 50;
    QLabel* title() const { return m_title; }
    QToolButton* menuButton() const { return m_menu; }
    QToolButton* refreshButton() const { return m_refresh; }
    SpinnerView* spinner() const { return m_spinner; }

signals:
    void menuClicked();
    void refreshClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateBusy();

    Client& m_client;
    QToolButton* m_menu;
    QLabel* m_title;
    QToolButton* m_refresh;
    SpinnerView* m_spinner;
};

} // namespace kestrova
