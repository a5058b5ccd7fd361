#include "ui/AddressLabel.h"

#include <QTextDocument>

namespace kestrova {

AddressLabel::AddressLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void AddressLabel::setAddress(const QString& address)
{
    m_address = address;
    // A tool tip takes text that looks like markup as markup.
    setToolTip(Qt::mightBeRichText(address)
            ? QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(address.toHtmlEscaped())
            : address);
    setAccessibleName(address);
    refresh();
}

void AddressLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void AddressLabel::refresh()
{
    setText(fontMetrics().elidedText(m_address, Qt::ElideMiddle, contentsRect().width()));
}

} // namespace kestrova
