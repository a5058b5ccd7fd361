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

// The engine needs shared GL contexts. Set before the application, the
// attribute would load GL with the client; set here, before the engine is
// loaded, it is meant late, and Qt's warning that it is late would mislead.
void shareGlContexts()
{
    if (QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return;
    g_handler = qInstallMessageHandler(dropLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(g_handler);
}

// The engine's sandbox cannot run as root (as in CI); elsewhere it stays on.
// The engine reads these when it starts, after the module is loaded.
void allowRootWithoutSandbox()
{
    if (geteuid() != 0)
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(flags + " --no-sandbox").trimmed());
}

} // namespace

WebViewMaker* loadWebViewModule(const QStringList& paths)
{
    shareGlContexts();
    allowRootWithoutSandbox();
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
