#pragma once

#include <QMainWindow>

namespace kestrova {

class AccountPanel;
class BannerView;
class Client;
class HelloPanel;
class ToolBar;
class ViewHost;
class WaitOverlay;

// The single window: 366 by 656 points, panels shown one at a time over each
// other like the screens of a phone.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Client& client, QWidget* parent = nullptr);
    ~MainWindow() override;

    Client& client() { return m_client; }
    ViewHost& views() { return *m_views; }
    QWidget* root() const { return m_root; }

    static constexpr int kWidth = 366;
    static constexpr int kHeight = 656;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutViews();
    void continueFromWelcome();
    void connectDialogs();

    Client& m_client;
    ViewHost* m_views;
    QWidget* m_root;
    HelloPanel* m_hello;
    AccountPanel* m_account;
    ToolBar* m_toolBar;
    WaitOverlay* m_wait;
    BannerView* m_banner;
    bool m_shownOnce = false;
    bool m_exiting = false;
};

} // namespace kestrova
