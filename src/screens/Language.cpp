#include "screens/Language.h"

#include "texts/Texts.h"

#include <QCoreApplication>

namespace kestrova {

Language::Language(QObject* parent)
    : QObject(parent)
{
}

Language::~Language()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

QString Language::resourcePath(const QString& code)
{
    return QStringLiteral(":/i18n/kestrova_") + code + QStringLiteral(".qm");
}

bool Language::apply(const QString& code)
{
    bool known = false;
    for (const char* language : texts::kLanguages)
        known = known || code == QLatin1String(language);
    if (!known)
        return false;
    // A translator must not change while installed; installing it again sends
    // the language change to every widget.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = m_translator.load(resourcePath(code));
    if (m_installed)
        QCoreApplication::installTranslator(&m_translator);
    m_code = code;
    return m_installed;
}

} // namespace kestrova
