#include "ui/HelloPanel.h"

#include "shell/Feedback.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

HelloPanel::HelloPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(view::Hello);
    setAutoFillBackground(true);
    m_pageArea = new QWidget(this);
    m_pageArea->setObjectName(QStringLiteral("WebBrowserHello"));
    auto* pageLayout = new QVBoxLayout(m_pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    m_continue = new QPushButton(tr("Continue"), this);
    m_continue->setObjectName(QStringLiteral("ButtonHelloContinue"));
    m_continue->setAccessibleName(tr("Continue"));
    m_continue->setDefault(true);
    connect(m_continue, &QPushButton::clicked, this, &HelloPanel::continueClicked);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_continue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 10);
    layout->addWidget(m_pageArea, 1);
    layout->addLayout(bottom);
}

} // namespace kestrova
