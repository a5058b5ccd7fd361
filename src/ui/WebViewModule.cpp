#include "ui/WebViewModule.h"

#include "ui/WebView.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcWebView, "kestrova.webview")

WebViewMaker* loadModule()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString failure;
    const QString paths[] = { folder + QStringLiteral("/kestrova-webview"),
        folder + QStringLiteral("/../lib/kestrova-wallet/kestrova-webview") };
    for (const QString& path : paths) {
        QPluginLoader loader(path);
        if (auto* maker = qobject_cast<WebViewMaker*>(loader.instance()))
            return maker;
        failure = loader.errorString();
    }
    qCWarning(lcWebView, "The web-view module cannot be loaded: %s", qPrintable(failure));
    return nullptr;
}

} // namespace

WebViewMaker* webViewModule()
{
    static WebViewMaker* const maker = loadModule();
    return maker;
}

} // namespace kestrova
