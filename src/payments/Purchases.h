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
    // Set once its payment was reported: the delivery's request id, which
    // every try of the delivery carries, so that the bank delivers once.
    QString deliveryId;
    bool delivering() const { return !deliveryId.isEmpty(); }

    bool operator==(const PendingInvoice&) const = default;
};

// Every purchase waiting for its payment or its delivery, per account, kept
// in a file of the user's so that both resume at the next sign-in. A reported
// invoice stays in the book until its delivery was answered, and every try
// of its delivery carries one request id, so that it is delivered once.
class PurchaseBook {
public:
    // An empty path keeps the book in memory only.
    explicit PurchaseBook(QString path = {});

    // The account whose invoices the book holds from now on.
    void setAccount(const QString& email);
    const QString& account() const { return m_account; }

    void add(const PendingInvoice& invoice);

    // What a payment report is for. An invoice and a report are matched by
    // the invoice's number where both name one; a report whose number no
    // invoice of the book was given is for the oldest waiting invoice that
    // was given none, and a report without a number for the oldest waiting
    // invoice of its coin. A report of an invoice being delivered (the bank
    // reports a payment until its delivery) is nothing new.
    struct Report {
        enum class Kind { Deliver, BeingDelivered, Unknown };
        Kind kind = Kind::Unknown;
        std::optional<PendingInvoice> invoice; // to deliver, marked as being delivered
    };
    Report paid(Coin coin, const QString& report);
    // Its delivery was answered: the invoice leaves the book.
    void delivered(const PendingInvoice& invoice);

    const QList<PendingInvoice>& pending() const { return m_pending; }
    bool isEmpty() const { return m_pending.isEmpty(); }
    // Whether an invoice still waits for its payment (the poll goes on).
    bool hasWaiting() const;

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
