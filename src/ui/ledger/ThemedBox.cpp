/*
 * Gives the ledger boxes their card look, theme colours, text binder and helpers for titles and
 * tool buttons. A derived constructor creates its widgets, marks its secondary labels and calls
 * finishSetup last, which colours the box and starts following theme changes.
 */
#include "ui/ledger/ThemedBox.h"

#include "session/Session.h"
#include "texts/Palette.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QToolButton>

namespace kestrova {

ThemedBox::ThemedBox(const Session& session, QWidget* parent)
    : QFrame(parent)
    , m_session(session)
    , m_texts(new TextBinder(this))
{
    // Without this a child widget does not fill itself with its Window colour, and the card
    // background set in restyle would not show.
    setAutoFillBackground(true);
    setRole(this, role::Card);
}

void ThemedBox::finishSetup()
{
    // A label marked secondary after this point is not coloured by restyle until the next theme
    // change.
    restyle(Palette::forTheme(m_session.theme()));
    connect(&m_session, &Session::themeChanged, this,
        [this](const QString& theme) { restyle(Palette::forTheme(theme)); });
}

void ThemedBox::restyle(const Palette& colours)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours[Palette::CardBackground]);
    palette.setColor(QPalette::WindowText, colours[Palette::Text]);
    palette.setColor(QPalette::ButtonText, colours[Palette::Link]);
    palette.setColor(QPalette::Button, colours[Palette::InnerBackground]);
    setPalette(palette);
    // The box's palette is set first, so each label starts from the new inherited colours and has
    // only its text colour replaced.
    for (QLabel* label : std::as_const(m_secondary)) {
        QPalette secondary = label->palette();
        secondary.setColor(QPalette::WindowText, colours[Palette::SecondaryText]);
        label->setPalette(secondary);
    }
}

void ThemedBox::markSecondary(QLabel* label)
{
    setRole(label, role::Secondary);
    // The label is kept for later theme changes, so it must live as long as the box.
    m_secondary.append(label);
}

QLabel* ThemedBox::addTitle()
{
    auto* title = makeLabel(this, QString());
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(15);
    title->setFont(font);
    // A long title in German or Spanish wraps beside the box's buttons instead of widening the panel.
    title->setWordWrap(true);
    return title;
}

QToolButton* ThemedBox::addToolButton(const QString& objectName, const QString& glyph)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFixedSize(30, 30);
    return button;
}

} // namespace kestrova
