#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

namespace kestrova {

class WalletBook;

// The list-sync timer: 100 ms after a KVT wallet list or a coin history was
// read, every wallet book marks its current wallet in each of its lists.
class ListSync : public QObject {
    Q_OBJECT
public:
    explicit ListSync(QObject* parent = nullptr);

    void add(WalletBook& book) { m_books.push_back(&book); }
    void start() { m_timer.start(); }
    bool pending() const { return m_timer.isActive(); }

private:
    void tick();

    QTimer m_timer;
    std::vector<WalletBook*> m_books;
};

} // namespace kestrova
