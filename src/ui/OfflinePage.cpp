/*
 * Builds a fixed page of title, message and retry button, and turns a click on the button into
 * retryClicked. It loads nothing itself, so whoever listens to that signal decides what trying
 * again means.
 */
#include "ui/OfflinePage.h"

#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

OfflinePage::OfflinePage(const QString& host, QWidget* parent)
    : QWidget(parent)
{
    // The host name goes into each object name, which keeps two pages apart: host "News" gives
    // "NewsOffline", "LabelNewsOfflineTitle" and "ButtonNewsRetry".
    setObjectName(host + QStringLiteral("Offline"));
    setRole(this, role::Panel);
    m_title = makeLabel(this, QStringLiteral("Label%1OfflineTitle").arg(host), nullptr, true);
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    m_title->setFont(font);
    m_message = makeLabel(this, QStringLiteral("Label%1OfflineMessage").arg(host), role::Secondary, true);
    m_message->setAlignment(Qt::AlignCenter);
    m_retry = makeButton(this, QStringLiteral("Button%1Retry").arg(host));
    connect(m_retry, &QPushButton::clicked, this, &OfflinePage::retryClicked);

    auto* texts = new TextBinder(this);
    texts->text(m_title, "The site cannot be reached");
    texts->text(m_message, "Check the connection to the internet, then try again.");
    texts->text(m_retry, "Try again");
    texts->name(this, "The site cannot be reached");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);
    // Equal stretches here and after the button share the spare height, which keeps the group in
    // the middle.
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addWidget(m_message);
    layout->addWidget(m_retry, 0, Qt::AlignHCenter);
    layout->addStretch();
}

} // namespace kestrova
