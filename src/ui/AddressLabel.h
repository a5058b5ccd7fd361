#pragma once

#include <QLabel>

namespace kestrova {

// A page's address on one line: shortened in the middle when the label is
// narrower, whole in its tool tip and for assistive technology; always plain
// text, since the address comes from outside. In the site form it shows, as
// browsers do, a padlock and the host (with its port) of an https address,
// and any other address whole.
class AddressLabel : public QLabel {
public:
    enum class Form { Whole, Site };

    explicit AddressLabel(Form form = Form::Whole, QWidget* parent = nullptr);

    const QString& address() const { return m_address; }
    void setAddress(const QString& address);
    // The padlock shows: the site form, on an https address.
    bool showsPadlock() const { return m_padlock; }

    // The host and port of an https address, or nothing for any other text.
    static QString secureSite(const QString& address);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void makeRoomForPadlock();

    Form m_form;
    QString m_address;
    QString m_shown;
    bool m_padlock = false;
};

} // namespace kestrova
