#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kestrova {

// The client's own page in place of a site that cannot be reached, in the
// interface language, with a button that tries the address again.
class OfflinePage : public QWidget {
    Q_OBJECT
public:
    // `host` names the page host; the page and its parts are named after it.
    explicit OfflinePage(const QString& host, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    QLabel* message() const { return m_message; }
    QPushButton* retryButton() const { return m_retry; }

signals:
    void retryClicked();

private:
    QLabel* m_title;
    QLabel* m_message;
    QPushButton* m_retry;
};

} // namespace kestrova
