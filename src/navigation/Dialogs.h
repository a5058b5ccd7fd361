#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace kestrova {

// Modal questions and notices asked by the logic and answered by the window
// (or by a test). A confirmation's answer goes to the handler named after the
// question; every handler acts only on OK.
class Dialogs : public QObject {
    Q_OBJECT
public:
    explicit Dialogs(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Confirmation with OK and Cancel; onOk runs only when OK is the answer.
    // The OK button may say what it does instead.
    int confirm(const QString& question, const QString& handler, const std::function<void()>& onOk,
        const QString& okText = QString());
    QString okText(int id) const { return m_okTexts.value(id); }
    // Information with one OK button.
    int inform(const QString& text);

    void answer(int id, bool ok);
    bool hasPending() const { return !m_pending.isEmpty(); }
    int lastId() const { return m_next - 1; }

signals:
    void confirmationAsked(int id, const QString& question, const QString& handler);
    void informationShown(int id, const QString& text);

private:
    QHash<int, std::function<void()>> m_pending;
    QHash<int, QString> m_okTexts;
    int m_next = 1;
};

} // namespace kestrova
