/*
 * Brings the client up in two stages. The first puts defaults into the session and the forms and
 * arms a one-shot timer; the second, when the timer fires, loads the service location, then the
 * settings, and fades in the welcome panel. The defaults come first because the settings load
 * writes to the same session and forms.
 */
#include "session/Startup.h"

#include "navigation/Navigator.h"
#include "navigation/Views.h"
#include "session/Forms.h"
#include "session/ServiceConfig.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "session/Version.h"
#include "texts/Pages.h"

namespace kestrova {

Startup::Startup(Session& session, SharedForms& forms, ServiceConfig& service, SettingsFile& settings,
    Navigator& navigator, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_forms(forms)
    , m_service(service)
    , m_settings(settings)
    , m_navigator(navigator)
{
    // Runs from here unless countFrom replaces it before windowShown. If 70 ms have passed by
    // then, the timer waits 30; after 100 or more it waits 0.
    m_sinceStart.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Startup::complete);
    // Tied to the signal, so a settings load started outside complete asks for the news page too.
    connect(&m_settings, &SettingsFile::loaded, this, [this] {
        const QString news = newsPageUrl();
        if (!news.isEmpty())
            emit newsPageRequested(news);
    });
}

void Startup::windowShown()
{
    m_session.setNumberFormat(NumberFormat(QLocale()));
    m_session.ownVersion = versionNumber(QString::fromLatin1(kVersionLabel));
    m_session.loginEmail.clear();
    m_session.activation = QStringLiteral("N");
    for (Coin coin : { Coin::Kvt, Coin::Btc, Coin::Pkoin }) {
        m_session.setSelectedWallet(coin, 1);
        m_session.setSelectedAddress(coin, 1);
    }
    m_session.supportPhone = QStringLiteral("+41 44 000 00 00");
    m_session.supportEmail = QStringLiteral("support@kestrova.bank");
    m_forms.buyBtcComment.clear();
    m_forms.buyKvtAddress.clear();
    m_forms.buyKvtAddressOffered.clear();
    m_forms.fiatSearch.clear();
    m_session.setLanguageCode(QStringLiteral("en"));
    m_session.setTheme(QStringLiteral("dark"));
    emit defaultsApplied();
    // The 100 ms count from the start, not from the window's first paint and
    // the building of its panels, which come before this.
    m_timer.start(int(qMax<qint64>(0, kStartupMs - m_sinceStart.elapsed())));
}

void Startup::complete()
{
    // Set before the loads, so whatever they trigger already sees isComplete() as true.
    m_complete = true;
    m_service.load();
    m_settings.load();
    m_navigator.fadeIn(view::Hello);
}

QString Startup::newsPageUrl() const
{
    return m_session.hasTextSet() ? pageUrl(Page::News, m_session.siteHost, m_session.languageCode())
                                  : QString();
}

} // namespace kestrova
