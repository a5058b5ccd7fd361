#include "ui/QrPanel.h"

#include "qr/QrDisplay.h"
#include "shell/Views.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/QrArea.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

QrPanel::QrPanel(Navigator& navigator, QrDisplay& display, QWidget* parent)
    : SubPanel(navigator, view::QrCode, "QR code of address", parent)
{
    texts().name(backButton(), "Close");
    m_area = new QrArea(this);
    m_area->setMinimumHeight(300);
    rows()->addWidget(m_area, 1);
    QLabel* address = makeLabel(this, QStringLiteral("LabelQrAddress"), nullptr, true);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bind(address, display.text);
    QLabel* caption = makeLabel(this, QStringLiteral("LabelQrCaption"), role::Green, true);
    bind(caption, display.caption);
    rows()->addWidget(address);
    rows()->addWidget(caption);
    rows()->addStretch();
    connect(&display, &QrDisplay::shown, this, [this, &display] { m_area->setText(display.text.text()); });
}

} // namespace kestrova
