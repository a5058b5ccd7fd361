/*
 * Small helpers for the lists: filling a table from a reply, gathering what rows need for display,
 * and copying text.
 */
#include "ledger/ListSupport.h"

#include "shell/Session.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrova::lists {

void read(const QString& reply, std::span<const reply::Field> fields, TextTable& table, const NumberFormat& format)
{
    // A reply without a closing brace has no record; clearing keeps old rows from staying.
    if (reply.contains(u'}'))
        reply::scanRecords(reply, fields, table, format);
    else
        table.clear();
}

rows::Context rowContext(const Session& session)
{
    rows::Context context;
    context.palette = Palette::forTheme(session.theme());
    context.numbers = session.numbers();
    return context;
}

void copyToClipboard(const QString& text)
{
    // The clipboard needs a GUI application; without one, nothing is copied.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace kestrova::lists
