/*
 * Shows a row of language buttons in the order it is given. A click passes the button's code to
 * Appearance; the mark moves only when Session reports a changed language, so it follows the
 * session and not the click.
 */
#include "ui/LanguageButtons.h"

#include "screens/Appearance.h"
#include "session/Session.h"
#include "ui/Controls.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kestrova {

const LanguageButtons::Order& LanguageButtons::accountOrder()
{
    static const Order order { { "UA", "uk" }, { "RU", "ru" }, { "EN", "en" }, { "ES", "es" },
        { "DE", "de" } };
    return order;
}

const LanguageButtons::Order& LanguageButtons::menuOrder()
{
    static const Order order { { "UA", "uk" }, { "RU", "ru" }, { "EN", "en" }, { "DE", "de" },
        { "ES", "es" } };
    return order;
}

LanguageButtons::LanguageButtons(
    const Session& session, Appearance& appearance, const Order& order, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, code] : order) {
        QPushButton* button
            = makeButton(this, QStringLiteral("ButtonLanguage") + QLatin1String(caption), role::Link);
        button->setText(QLatin1String(caption));
        button->setAccessibleName(button->text());
        // Appearance is the context object, so the connection ends with it and the captured
        // reference is not used after that.
        connect(button, &QPushButton::clicked, &appearance,
            [&appearance, code = QString::fromLatin1(code)] { appearance.languageChosen(code); });
        layout->addWidget(button);
        m_buttons.emplace_back(button, QLatin1String(code));
    }
    layout->addStretch();
    connect(&session, &Session::languageChanged, this, &LanguageButtons::mark);
    // The signal tells only of changes, so the language already set needs this first call.
    mark();
}

// Compares the exact text, so "ua" finds nothing and gives null.
QPushButton* LanguageButtons::button(const QString& caption) const
{
    for (const auto& [button, code] : m_buttons) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

void LanguageButtons::mark()
{
    const QString& shown = m_session.languageCode();
    for (const auto& [button, code] : m_buttons) {
        QFont font = button->font();
        // Set on every button, true or false, so going from uk to en also clears the mark on UA.
        font.setBold(code == shown);
        font.setUnderline(code == shown);
        button->setFont(font);
    }
}

} // namespace kestrova
