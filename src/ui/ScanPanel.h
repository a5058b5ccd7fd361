#pragma once

#include "ui/SubPanel.h"

namespace kestrova {

// `RectangleScanQRCode`: the title and close button, the camera picture, the
// status line and the result line. The scanner fills them.
class ScanPanel : public SubPanel {
    Q_OBJECT
public:
    ScanPanel(Navigator& navigator, QWidget* parent = nullptr);
    QWidget* camera() const { return m_camera; }

private:
    QWidget* m_camera;
};

} // namespace kestrova
