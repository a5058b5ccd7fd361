/*
 * Calls syncLists on every added book 100 ms after the last start(), as a restart postpones the
 * single-shot timer.
 */
#include "coins/ListSync.h"

#include "coins/WalletBook.h"

namespace kestrova {

ListSync::ListSync(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(100);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ListSync::tick);
}

void ListSync::tick()
{
    for (WalletBook* book : m_books)
        book->syncLists();
}

} // namespace kestrova
