#pragma once

#include <QImage>
#include <QWidget>

namespace kestrova {

// A paint area that shows a text as a QR code: white, with the code drawn at
// the area's height from its left edge. The image is drawn anew for every
// text and size.
class QrArea : public QWidget {
    Q_OBJECT
public:
    explicit QrArea(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    QString m_text;
    QImage m_image;
};

} // namespace kestrova
