#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kestrova {

// `RectangleHello`: the welcome panel with the news page and a continue
// button at the bottom right.
class HelloPanel : public QWidget {
    Q_OBJECT
public:
    explicit HelloPanel(QWidget* parent = nullptr);

    // Where the news page's web view goes once it exists.
    QWidget* pageArea() const { return m_pageArea; }
    QPushButton* continueButton() const { return m_continue; }

signals:
    void continueClicked();

private:
    QWidget* m_pageArea;
    QPushButton* m_continue;
};

} // namespace kestrova
