#pragma once

#include <QLabel>

namespace kestrova {

// A page's address on one line: shortened in the middle when the label is
// narrower, whole in its tool tip and for assistive technology; always plain
// text, since the address comes from outside.
class AddressLabel : public QLabel {
public:
    explicit AddressLabel(QWidget* parent = nullptr);

    const QString& address() const { return m_address; }
    void setAddress(const QString& address);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    QString m_address;
};

} // namespace kestrova
