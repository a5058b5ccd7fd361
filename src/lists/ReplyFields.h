#pragma once

#include "net/ReplyReader.h"

// The record fields of every list reply, in table column order.
namespace kestrova::fields {

using reply::Field;

inline constexpr int kRemoveBraces = Field::RemoveBracesAndParens;
inline constexpr int kRemoveCommas = Field::RemoveCommas;

// KVT wallets: id, userid, display name, internal name, passphrase, balance, creation time.
inline constexpr Field kKvtWallets[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"userid", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"passphrase", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Quoted, Field::AtQuote, Field::DecimalMark | Field::TwoDecimals },
    { u"utime", Field::Bare, Field::AtQuote, kRemoveCommas },
};

// KVT addresses: id, address, display name, internal name, label, address type, creation time.
inline constexpr Field kKvtAddresses[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"kestrova_address", Field::Quoted, Field::AtQuote },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"label", Field::Quoted, Field::AtQuote },
    { u"address_type", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Bare, Field::AtQuote, kRemoveCommas },
};

// KVT history: id, type, payment id, status, address, internal name, comment,
// amount, bank fee, resulting amount, time.
inline constexpr Field kKvtHistory[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"tr_type", Field::Quoted, Field::AtQuote },
    { u"payment_id", Field::Quoted, Field::AtQuote },
    { u"status", Field::Quoted, Field::AtQuote },
    { u"address", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"comment", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Quoted, Field::AtQuote, Field::RemoveDoubleHyphens },
    { u"bank_fee", Field::Quoted, Field::AtQuote },
    { u"amount_res", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Bare, Field::TenCharacters, kRemoveCommas },
};

// Bitcoin and Pocketcoin histories: txid, label, confirmations, address,
// internal name, comment, amount, category, replaceable, time.
inline constexpr Field kCoinHistory[] = {
    { u"txid", Field::Quoted, Field::AtQuote, kRemoveBraces },
    { u"label", Field::Quoted, Field::AtQuote },
    { u"confirmations", Field::Bare, Field::AtComma },
    { u"address", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"comment", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Bare, Field::AtComma, Field::RemoveDoubleHyphens | Field::DecimalMark },
    { u"category", Field::Quoted, Field::AtQuote },
    { u"bip125_replaceable", Field::Quoted, Field::AtQuote },
    { u"time", Field::Bare, Field::TenCharacters, kRemoveCommas },
};

// Bank history: id, cost, sender commission, description, transaction id, bot,
// quittance, sender card mask, receiving card, time.
inline constexpr Field kFiatHistory[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"cost", Field::Quoted, Field::AtQuote },
    { u"sender_commission", Field::Quoted, Field::AtQuote },
    { u"description", Field::Quoted, Field::AtQuote },
    { u"transaction_id", Field::Quoted, Field::AtQuote },
    { u"bot", Field::Quoted, Field::AtQuote },
    { u"quittance", Field::Quoted, Field::AtQuote },
    { u"sender_card_mask2", Field::Quoted, Field::AtQuote },
    { u"to_card", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Quoted, Field::TenCharacters, kRemoveCommas },
};

// Scheduled payment: address, amount, description, currency.
inline constexpr Field kScheduledPayment[] = {
    { u"address", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Quoted, Field::AtQuote },
    { u"description", Field::Quoted, Field::AtQuote },
    { u"currency", Field::Quoted, Field::AtQuote },
};

// Bitcoin and Pocketcoin wallets: id, userid, display name, internal name,
// passphrase, creation time (the balance column is written by the unspent read).
inline constexpr Field kCoinWallets[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"userid", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"passphrase", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Bare, Field::AtQuote, kRemoveCommas },
};

// Bitcoin and Pocketcoin addresses; the address key differs by coin.
inline constexpr Field kBtcAddresses[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"bitcoin_address", Field::Quoted, Field::AtQuote },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"label", Field::Quoted, Field::AtQuote },
    { u"address_type", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Bare, Field::AtQuote, kRemoveCommas },
};
inline constexpr Field kPkoinAddresses[] = {
    { u"id", Field::Bare, Field::AtComma, kRemoveBraces },
    { u"pocketcoin_address", Field::Quoted, Field::AtQuote },
    { u"wallet_display_name", Field::Quoted, Field::AtQuote },
    { u"wallet_real_name", Field::Quoted, Field::AtQuote },
    { u"label", Field::Quoted, Field::AtQuote },
    { u"address_type", Field::Quoted, Field::AtQuote },
    { u"utime", Field::Bare, Field::AtQuote, kRemoveCommas },
};

// Unspent outputs: txid, address, amount, confirmations.
inline constexpr Field kUnspent[] = {
    { u"txid", Field::Quoted, Field::AtQuote, kRemoveBraces },
    { u"address", Field::Quoted, Field::AtQuote },
    { u"amount", Field::Bare, Field::AtQuote, kRemoveCommas },
    { u"confirmations", Field::Bare, Field::AtQuote, kRemoveCommas },
};

} // namespace kestrova::fields
