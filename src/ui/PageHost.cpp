#include "ui/PageHost.h"

#include "shell/CertificateCheck.h"
#include "shell/Session.h"

#include <QGuiApplication>
#include <QSslCertificate>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace kestrova {

PageHost::PageHost(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

bool PageHost::webEngineAvailable()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void PageHost::showPage(const QString& url)
{
    m_url = url;
    if (m_view != nullptr)
        m_view->setUrl(QUrl(url));
}

void PageHost::createView(const Session& session, bool keepNothing)
{
    if (m_view != nullptr)
        return;
    m_view = new QWebEngineView(this);
    m_view->setObjectName(objectName() + QStringLiteral("View"));
    QWebEnginePage* page = nullptr;
    if (keepNothing) {
        auto* profile = new QWebEngineProfile(this);
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        page = new QWebEnginePage(profile, m_view);
    } else {
        page = new QWebEnginePage(m_view);
    }
    connect(page, &QWebEnginePage::certificateError, page, [&session](const QWebEngineCertificateError& error) {
        QList<QByteArray> chain;
        for (const QSslCertificate& certificate : error.certificateChain())
            chain.append(certificate.toPem());
        auto answer = error;
        if (chainSignedByCa(chain, session.caFile, error.url().host()))
            answer.acceptCertificate();
        else
            answer.rejectCertificate();
    });
    m_view->setPage(page);
    layout()->addWidget(m_view);
    if (!m_url.isEmpty())
        m_view->setUrl(QUrl(m_url));
}

} // namespace kestrova
