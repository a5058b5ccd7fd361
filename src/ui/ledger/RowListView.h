#pragma once

#include <QListView>

class QItemSelectionModel;

namespace kestrova {

class ListModel;
class RowDelegate;
class Session;

// A list of table rows: one model, rows painted by the row delegate, no
// widget per row. Redrawing is suspended while the model is rebuilt.
class RowListView : public QListView {
    Q_OBJECT
public:
    // Without a selection model the list keeps its own.
    RowListView(const Session& session, ListModel& model, QItemSelectionModel* selection = nullptr,
        QWidget* parent = nullptr);

    ListModel& rowModel() const { return m_model; }

    // What a tap on the row does: it becomes the current and selected row,
    // and rowTapped is emitted.
    void tapRow(int position);

signals:
    // A row was tapped, by its position from 0.
    void rowTapped(int position);
    // A tap on the row that was already the current one, which changes no
    // selection: a wallet list reads that wallet again.
    void currentRowTapped(int position);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    const Session& m_session;
    ListModel& m_model;
    RowDelegate* m_delegate;
    QWidget* m_window = nullptr; // whose width is W
    bool m_pressedOnCurrent = false;
};

} // namespace kestrova
