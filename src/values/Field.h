#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace kestrova {

// The state behind one control of a panel: the logic reads and writes fields,
// the panels bind their widgets to them. Setting an equal value emits nothing.
class TextField : public QObject {
    Q_OBJECT
public:
    explicit TextField(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { setText(QString()); }

signals:
    void changed(const QString& text);

private:
    QString m_text;
};

class FlagField : public QObject {
    Q_OBJECT
public:
    explicit FlagField(bool initial = false, QObject* parent = nullptr)
        : QObject(parent)
        , m_value(initial)
    {
    }
    bool value() const { return m_value; }
    void setValue(bool value);

signals:
    void changed(bool value);

private:
    bool m_value;
};

// A position in a list of choices; -1 is no choice.
class ChoiceField : public QObject {
    Q_OBJECT
public:
    explicit ChoiceField(int initial = -1, QObject* parent = nullptr)
        : QObject(parent)
        , m_index(initial)
    {
    }
    int index() const { return m_index; }
    void setIndex(int index);

signals:
    void changed(int index);

private:
    int m_index;
};

class DateTimeField : public QObject {
    Q_OBJECT
public:
    explicit DateTimeField(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    const QDateTime& value() const { return m_value; }
    void setValue(const QDateTime& value);

signals:
    void changed(const QDateTime& value);

private:
    QDateTime m_value;
};

} // namespace kestrova
