#pragma once

#include "payments/Calculator.h"
#include "payments/PaymentRequests.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrova {

enum class Coin;

// An invoice the bank accepted and whose coins have not been delivered.
struct PendingInvoice {
    Coin coin; // Btc or Kvt
    // The invoice's number as the bank's reply names it; empty when it names none.
    QString reference;
    PaymentFields fields; // the purchase panel's address and comment
    PaymentValues values; // what the invoice was made for
    qint64 utime = 0;

    bool operator==(const PendingInvoice&) const = default;
};

// Every purchase waiting for its payment, per account, kept in a file of the
// user's so that delivery resumes at the next sign-in. Each invoice leaves the
// book once, when its payment is reported, so it is delivered at most once.
class PurchaseBook {
public:
    // An empty path keeps the book in memory only.
    explicit PurchaseBook(QString path = {});

    // The account whose invoices the book holds from now on.
    void setAccount(const QString& email);
    const QString& account() const { return m_account; }

    void add(const PendingInvoice& invoice);
    // The invoice a payment report is for: the one it names, or the oldest of
    // its coin when it names none. It leaves the book.
    std::optional<PendingInvoice> takePaid(Coin coin, const QString& report);

    const QList<PendingInvoice>& pending() const { return m_pending; }
    bool isEmpty() const { return m_pending.isEmpty(); }

    // The invoice number a reply names ("Invoice No. 12", "Счёт № 12"), or empty.
    static QString referenceIn(const QString& reply);

private:
    void load();
    void save() const;

    QString m_path;
    QString m_account;
    QList<PendingInvoice> m_pending;
};

} // namespace kestrova
