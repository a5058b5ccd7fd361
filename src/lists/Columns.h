#pragma once

// Column numbers of the list tables; the reply field tables fill them in this
// order, and the row builders read them.
namespace kestrova::column {

namespace kvtWallet {
enum { Id, UserId, DisplayName, InternalName, Passphrase, Balance, Created, Count };
}
namespace kvtAddress {
enum { Id, Address, DisplayName, InternalName, Label, Type, Created, Count };
}
namespace kvtHistory {
enum { Id, Type, PaymentId, Status, Address, InternalName, Comment, Amount, BankFee, AmountRes, Time, Count };
}
namespace fiat {
enum { Id, Cost, Commission, Description, TransactionId, Bot, Quittance, CardMask, ToCard, Time, Count };
}
namespace scheduled {
enum { Address, Amount, Description, Currency, Count };
}
// Bitcoin and Pocketcoin: the balance column follows the columns the list
// reply fills; the unspent read writes it.
namespace coinWallet {
enum { Id, UserId, DisplayName, InternalName, Passphrase, Created, Balance, Count };
}
namespace coinAddress {
enum { Id, Address, DisplayName, InternalName, Label, Type, Created, Count };
}
// One row per grouping entry, rows from 1; the address is the key.
namespace grouping {
enum { Address, AddressCopy, Amount, Label, ReadTime, Count };
}
namespace coinHistory {
enum {
    Txid,
    Label,
    Confirmations,
    Address,
    InternalName,
    Comment,
    Amount,
    Category,
    Replaceable,
    Time,
    Count
};
}
namespace unspent {
enum { Txid, Address, Amount, Confirmations, Count };
}

} // namespace kestrova::column
