#include "ui/ScanPanel.h"

#include "shell/Views.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

ScanPanel::ScanPanel(Navigator& navigator, QWidget* parent)
    : SubPanel(navigator, view::ScanQrCode, "Scan QR code", parent)
{
    texts().name(backButton(), "Close");
    m_camera = new QWidget(this);
    m_camera->setObjectName(QStringLiteral("CameraView"));
    m_camera->setMinimumHeight(300);
    m_camera->setStyleSheet(QStringLiteral("background-color: #ff000000;"));
    m_camera->setAttribute(Qt::WA_StyledBackground, true);
    rows()->addWidget(m_camera, 1);
    QLabel* status = makeLabel(this, QStringLiteral("LabelScanStatus"), role::Secondary, true);
    texts().text(status, "Scan Status");
    QLabel* result = makeLabel(this, QStringLiteral("LabelScanResult"), nullptr, true);
    result->setText(QStringLiteral("..."));
    rows()->addWidget(status);
    rows()->addWidget(result);
}

} // namespace kestrova
