#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

namespace kestrova {

// The interface's text set: one compiled translation per language, installed
// application-wide so every view receives QEvent::LanguageChange and sets its
// texts again.
class Language : public QObject {
    Q_OBJECT
public:
    explicit Language(QObject* parent = nullptr);
    ~Language() override;

    // Installs the text set of "ru", "uk", "en", "de" or "es"; any other code
    // changes nothing and returns false.
    bool apply(const QString& code);
    const QString& code() const { return m_code; }

    static QString resourcePath(const QString& code);

private:
    QTranslator m_translator;
    QString m_code;
    bool m_installed = false;
};

} // namespace kestrova
