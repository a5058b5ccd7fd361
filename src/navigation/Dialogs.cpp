/*
 * Gives each dialog an id, keeps its callback under that id and runs it at most once, on OK.
 */
#include "navigation/Dialogs.h"

namespace kestrova {

int Dialogs::confirm(
    const QString& question, const QString& handler, const std::function<void()>& onOk, const QString& okText)
{
    const int id = m_next++;
    m_pending.insert(id, onOk);
    if (!okText.isEmpty())
        m_okTexts.insert(id, okText);
    // Emitted last, so a directly connected slot can already call okText(id) or answer().
    emit confirmationAsked(id, question, handler);
    return id;
}

int Dialogs::inform(const QString& text)
{
    const int id = m_next++;
    m_pending.insert(id, {});
    emit informationShown(id, text);
    return id;
}

void Dialogs::answer(int id, bool ok)
{
    const auto handler = m_pending.take(id);
    m_okTexts.remove(id);
    if (ok && handler)
        handler();
}

} // namespace kestrova
