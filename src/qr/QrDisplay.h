#pragma once

#include "values/Field.h"

#include <QObject>

namespace kestrova {

class Navigator;

// The QR panel (`RectangleQRcode`): the text it encodes, shown as the address
// line, and the caption shown as the label line. The panel draws the code
// from the text at the size of its paint area.
class QrDisplay : public QObject {
    Q_OBJECT
public:
    explicit QrDisplay(Navigator& navigator, QObject* parent = nullptr);

    TextField text;
    TextField caption;

    // "Show QR": the coin panels' QR buttons call it with the address link
    // ("kestrova:", "bitcoin:" or "pocketcoin:" + address) and its label.
    void ShowQR(const QString& qrText, const QString& qrCaption);
    void close();

signals:
    // Every display asks for a new drawing, also of an unchanged text.
    void shown();

private:
    Navigator& m_navigator;
};

} // namespace kestrova
