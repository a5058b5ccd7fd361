#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace kestrova {

class PageHost;
class Screens;

// `RectBrows`: the in-app browser with a title label showing the address and a
// close button, which returns the page to the service's site.
class BrowserPanel : public QWidget {
    Q_OBJECT
public:
    BrowserPanel(Screens& screens, QWidget* parent = nullptr);

    PageHost* page() const { return m_page; }

private:
    QLabel* m_title;
    QToolButton* m_close;
    PageHost* m_page;
};

} // namespace kestrova
