#include "ui/QrPanel.h"

#include "navigation/Views.h"
#include "qr/QrDisplay.h"
#include "ui/Binding.h"
#include "ui/Controls.h"
#include "ui/QrArea.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

QrPanel::QrPanel(Navigator& navigator, QrDisplay& display, QWidget* parent)
    : SubPanel(navigator, view::QrCode, "QR code of address", parent)
{
    texts().name(backButton(), "Close");
    m_area = new QrArea(this);
    // The code is scaled to the area's height; a taller area than wide would cut it.
    m_area->setFixedHeight(300);
    rows()->addWidget(m_area);
    // An address has no spaces to wrap at: a read-only text wraps it anywhere
    // and keeps it whole for copying.
    auto* address = new QPlainTextEdit(this);
    address->setObjectName(QStringLiteral("MemoQrAddress"));
    address->setReadOnly(true);
    address->setWordWrapMode(QTextOption::WrapAnywhere);
    address->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address->setFixedHeight(3 * address->fontMetrics().lineSpacing());
    texts().name(address, "QR code of address");
    bind(address, display.text);
    QLabel* caption = makeLabel(this, QStringLiteral("LabelQrCaption"), role::Green, true);
    bind(caption, display.caption);
    rows()->addWidget(address);
    rows()->addWidget(caption);
    rows()->addStretch();
    connect(&display, &QrDisplay::shown, this, [this, &display] { m_area->setText(display.text.text()); });
}

} // namespace kestrova
