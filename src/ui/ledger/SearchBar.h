#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kestrova {

class TextField;

// A history's "Find with label" field with its search and date range buttons.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    SearchBar(TextField& filter, const QString& namePrefix, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_filter; }

signals:
    void searchRequested();
    void dateRangeRequested();

private:
    QLineEdit* m_filter;
    QToolButton* m_search;
    QToolButton* m_range;
};

} // namespace kestrova
