#include "ui/WebViewModule.h"

#include "ui/WebView.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <unistd.h>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcWebView, "kestrova.webview")

QtMessageHandler g_handler = nullptr;

void dropLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("AA_ShareOpenGLContexts")))
        return;
    g_handler(type, context, message);
}

// The engine needs shared GL contexts. The client sets the attribute before
// its application (main.cpp); where the module is loaded without that (tests),
// it is set here, before the engine starts, and Qt's warning that it is late
// would mislead.
void shareGlContexts()
{
    if (QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return;
    g_handler = qInstallMessageHandler(dropLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(g_handler);
}

// The engine reads its flags when it starts, after the module is loaded.
void addEngineFlag(const QByteArray& flag)
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(flags + ' ' + flag).trimmed());
}

// The engine's sandbox cannot run as root (as in CI); elsewhere it stays on.
void allowRootWithoutSandbox()
{
    if (geteuid() != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
        addEngineFlag("--no-sandbox");
}

// Chromium writes its errors to standard error, where Chrome itself keeps
// quiet: every start would log that the engine's own trust store does not know
// the bank's extra CA, before the client's check accepts the chain. Only its
// fatal errors are kept, and Qt's report of the engine's set-up goes, unless
// the user asks for the engine's logging.
void quietEngine()
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--log-level") || flags.contains("--enable-logging"))
        return;
    addEngineFlag("--log-level=3");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

} // namespace

WebViewMaker* loadWebViewModule(const QStringList& paths)
{
    shareGlContexts();
    allowRootWithoutSandbox();
    quietEngine();
    QString failure = QStringLiteral("no place to look");
    for (const QString& path : paths) {
        QPluginLoader loader(path);
        QObject* instance = loader.instance();
        if (auto* maker = qobject_cast<WebViewMaker*>(instance))
            return maker;
        failure = instance != nullptr ? QStringLiteral("not a web-view module") : loader.errorString();
    }
    qCWarning(lcWebView, "The web-view module cannot be loaded: %s", qPrintable(failure));
    return nullptr;
}

WebViewMaker* webViewModule()
{
    static WebViewMaker* const maker = [] {
        const QString folder = QCoreApplication::applicationDirPath();
        return loadWebViewModule({ folder + QStringLiteral("/kestrova-webview"),
            folder + QStringLiteral("/" KESTROVA_INSTALLED_MODULE_DIR "/kestrova-webview") });
    }();
    return maker;
}

} // namespace kestrova
