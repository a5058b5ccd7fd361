#pragma once

#include "ui/SubPanel.h"

namespace kestrova {

class QrArea;
class QrDisplay;

// `RectangleQRcode`: the title and close button, the code, the address line
// and the label line of the last QR display.
class QrPanel : public SubPanel {
    Q_OBJECT
public:
    QrPanel(Navigator& navigator, QrDisplay& display, QWidget* parent = nullptr);
    QrArea* area() const { return m_area; }

private:
    QrArea* m_area;
};

} // namespace kestrova
