#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace kestrova {

class RowListView;

// What a screen reader sees of a row list: one list item per row, read from
// the model. A row reports itself showing only while its list is shown and the
// row is in sight, so the rows of a hidden panel are not offered.
class RowListAccessible : public QAccessibleWidget {
public:
    explicit RowListAccessible(RowListView* view);
    ~RowListAccessible() override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    RowListView* view() const;
    void forgetRows();

    mutable QHash<int, QAccessible::Id> m_rows;
};

// One row of a row list.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccessible(RowListView* view, int row);

    int row() const { return m_row; }
    RowListView* view() const { return m_view; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<RowListView> m_view;
    int m_row;
};

} // namespace kestrova
