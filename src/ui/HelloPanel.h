#pragma once

#include <QWidget>

class QPushButton;

namespace kestrova {

class PageHost;

// `RectangleHello`: the welcome panel with the news page under its address
// and a continue button at the bottom right.
class HelloPanel : public QWidget {
    Q_OBJECT
public:
    explicit HelloPanel(QWidget* parent = nullptr);

    // The news page; it keeps no cache.
    PageHost* page() const { return m_page; }
    QPushButton* continueButton() const { return m_continue; }

signals:
    void continueClicked();

private:
    PageHost* m_page;
    QPushButton* m_continue;
};

} // namespace kestrova
