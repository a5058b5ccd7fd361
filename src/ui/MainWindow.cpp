#include "ui/MainWindow.h"

#include "shell/Client.h"
#include "shell/Version.h"
#include "ui/AccountPanel.h"
#include "ui/HelloPanel.h"
#include "ui/Overlays.h"
#include "ui/ToolBar.h"
#include "ui/ViewHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace kestrova {

MainWindow::MainWindow(Client& client, QWidget* parent)
    : QMainWindow(parent)
    , m_client(client)
{
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setObjectName(QStringLiteral("MainWindow"));
    m_views = new ViewHost(client.navigator(), this);

    m_root = new QWidget(this);
    m_root->setObjectName(QStringLiteral("Root"));
    m_root->installEventFilter(this);
    setCentralWidget(m_root);

    m_hello = new HelloPanel(m_root);
    m_account = new AccountPanel(client, m_root);
    m_toolBar = new ToolBar(client, m_root);
    m_wait = new WaitOverlay(m_root);
    m_banner = new BannerView(client.banner(), m_root);

    m_views->add(m_hello, ViewHost::PanelLayer);
    m_views->add(m_account, ViewHost::PanelLayer);
    m_views->add(m_toolBar, ViewHost::ToolBarLayer);
    m_views->add(m_wait, ViewHost::OverlayLayer);
    m_views->add(m_banner, ViewHost::BannerLayer);

    connect(m_hello, &HelloPanel::continueClicked, this, &MainWindow::continueFromWelcome);
    connect(m_wait, &WaitOverlay::tapped, &client, &Client::hideWait);
    connect(&client, &Client::exitRequested, this, [this] {
        m_exiting = true;
        close();
        QApplication::quit();
    });
    connect(&client.toolbarPosition, &ChoiceField::changed, this, &MainWindow::layoutViews);
    connectDialogs();

    resize(kWidth, kHeight);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectDialogs()
{
    Dialogs& dialogs = m_client.dialogs();
    connect(&dialogs, &Dialogs::confirmationAsked, this,
        [this, &dialogs](int id, const QString& question, const QString& handler) {
            auto* box = new QMessageBox(QMessageBox::Question, windowTitle(), question,
                QMessageBox::Ok | QMessageBox::Cancel, this);
            box->setObjectName(handler);
            box->setAttribute(Qt::WA_DeleteOnClose);
            connect(box, &QMessageBox::finished, &dialogs,
                [&dialogs, id](int result) { dialogs.answer(id, result == QMessageBox::Ok); });
            box->open();
        });
    connect(&dialogs, &Dialogs::informationShown, this, [this, &dialogs](int id, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("InformationDialog"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, &dialogs, [&dialogs, id](int) { dialogs.answer(id, true); });
        box->open();
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_client.windowShown();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_exiting)
        m_client.closeRequested();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root && event->type() == QEvent::Resize)
        layoutViews();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layoutViews()
{
    const QRect area = m_root->rect();
    for (QWidget* panel : { static_cast<QWidget*>(m_hello), static_cast<QWidget*>(m_account),
             static_cast<QWidget*>(m_wait) })
        panel->setGeometry(area);
    const bool bottom = m_client.toolbarPosition.index() == 1;
    m_toolBar->setGeometry(0, bottom ? area.height() - ToolBar::kHeight : 0, area.width(), ToolBar::kHeight);
    m_banner->setGeometry(0, 0, area.width(), qMax(40, m_client.banner().height() - 20));
}

void MainWindow::continueFromWelcome()
{
    Navigator& navigator = m_client.navigator();
    navigator.fadeOut(view::Hello);
    navigator.fadeIn(view::Account);
    for (const QString& name : { view::Browser, view::Kestrova, view::Fiat, view::Bitcoin, view::Pocketcoin })
        navigator.hide(name);
    m_account->passwordEdit()->setFocus();
}

} // namespace kestrova
