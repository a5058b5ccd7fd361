#pragma once

#include <QWidget>

#include <vector>

class QPushButton;

namespace kestrova {

class Appearance;
class Session;

// The five language buttons; the language shown is marked bold and underlined.
class LanguageButtons : public QWidget {
    Q_OBJECT
public:
    // Caption ("UA" stands for Ukrainian) and language code, in display order.
    using Order = std::vector<std::pair<const char*, const char*>>;
    static const Order& accountOrder();
    static const Order& menuOrder();

    LanguageButtons(
        const Session& session, Appearance& appearance, const Order& order, QWidget* parent = nullptr);

    QPushButton* button(const QString& caption) const;

private:
    void mark();

    const Session& m_session;
    std::vector<std::pair<QPushButton*, QString>> m_buttons;
};

} // namespace kestrova
