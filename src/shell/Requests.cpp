/*
 * Splits a request between two threads: the URL is built and the spinner turned on in one
 * user-interface step, then the calling task performs the GET.
 */
#include "shell/Requests.h"

#include "shell/Feedback.h"
#include "shell/Tasks.h"

namespace kestrova {

void Requests::start(std::function<void()> body)
{
    m_tasks.start(std::move(body));
}

void Requests::onUi(const std::function<void()>& step)
{
    m_tasks.onUi(step);
}

QString Requests::get(const std::function<QString()>& buildUrl)
{
    return QString::fromUtf8(getBytes(buildUrl));
}

QByteArray Requests::getBytes(const std::function<QString()>& buildUrl)
{
    QString url;
    // The step fills url by reference, so it must have finished before the GET below.
    m_tasks.onUi([&] {
        url = buildUrl();
        m_busy.ShowArc1();
    });
    return m_tasks.getBytes(url);
}

} // namespace kestrova
