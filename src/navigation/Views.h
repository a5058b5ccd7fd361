/*
 * Gives each view's name one definition that the logic and the window share. Navigator uses these
 * strings as keys and passes them on in viewChanged, so a constant's value must match the
 * objectName in the window exactly. Navigator takes any string and would simply track a misspelt
 * one as another view, whereas a misspelt constant does not compile. subPanels() gathers the views
 * that open over a panel, in the order in which they are defined here.
 */
#pragma once

#include <QString>
#include <QStringList>

// The names of the window's views: the objectName of each panel, sub-panel
// and overlay, by which the logic shows and hides them.
namespace kestrova::view {

inline const QString Hello = QStringLiteral("RectangleHello");
inline const QString Account = QStringLiteral("RectAccount");
// The KVT panel: SendOpener opens SendKvt over it, where the Bitcoin and Pocketcoin panels get
// their exchange to KVT.
inline const QString Kestrova = QStringLiteral("RectKestrova");
inline const QString Bitcoin = QStringLiteral("RectBitcoin");
inline const QString Pocketcoin = QStringLiteral("RectPocketcoin");
inline const QString Fiat = QStringLiteral("RectFiat");
inline const QString Settings = QStringLiteral("RectangleSettings");
inline const QString Browser = QStringLiteral("RectBrows");
inline const QString QrCode = QStringLiteral("RectangleQRcode");
inline const QString ScanQrCode = QStringLiteral("RectangleScanQRCode");
inline const QString ToolBar = QStringLiteral("RectangleToolBar");
inline const QString SideMenu = QStringLiteral("RectangleMenu");
// WaitHolds shows and hides this one directly, without a fade, when its first hold begins and its
// last one ends.
inline const QString Wait = QStringLiteral("RectWait");
// The Banner class has the same name, so code in the outer namespace has to write view::Banner for
// the string.
inline const QString Banner = QStringLiteral("RectangleBanner");
inline const QString UpdateButton = QStringLiteral("ButtonUpdate");

// Toolbar markers of the coin panels and the fiat panel.
inline const QString MarkerKestrova = QStringLiteral("ImageMarkerKestrova");
inline const QString MarkerBitcoin = QStringLiteral("ImageMarkerBitcoin");
inline const QString MarkerPocketcoin = QStringLiteral("ImageMarkerPocketcoin");
inline const QString MarkerFiat = QStringLiteral("ImageMarkerFiat");

// Log-in panel forms (swapped on the second fade channel).
inline const QString SignInForm = QStringLiteral("RectSignIn");
inline const QString RegistrationForm = QStringLiteral("RectRegistration");

// KVT panel sub-panels.
inline const QString KvtAddWallet = QStringLiteral("RectAddWallet");
// The strings of the KVT forms carry no coin, while their Bitcoin and Pocketcoin counterparts end
// in Btc and Pkoin.
inline const QString KvtEditWallet = QStringLiteral("RectEditWallet");
inline const QString KvtEncryptWallet = QStringLiteral("RectEncryptWallet");
inline const QString KvtChangePassphrase = QStringLiteral("RectChangePassphrase");
inline const QString KvtAddAddress = QStringLiteral("RectAddAddress");
inline const QString KvtDateRange = QStringLiteral("RectDateRange");
inline const QString SendKvt = QStringLiteral("RectSendKVT");
inline const QString ExchangeKvtToBtc = QStringLiteral("RectExchangeKVTToBTC");
inline const QString ExchangeKvtToPkoin = QStringLiteral("RectExchangeKVTToPKOIN");

// Bitcoin panel sub-panels.
inline const QString BtcCreateWallet = QStringLiteral("RectCreateWalletBtc");
inline const QString BtcEditWallet = QStringLiteral("RectEditWalletBtc");
inline const QString BtcEncryptWallet = QStringLiteral("RectEncryptWalletBtc");
inline const QString BtcChangePassphrase = QStringLiteral("RectChangePassphraseBtc");
inline const QString BtcCreateAddress = QStringLiteral("RectCreateAddressBtc");
// An exception to that pattern: this string has no Btc ending, though PkoinKeys ends in Pkoin.
inline const QString BtcKeys = QStringLiteral("RectSeedPhrase");
inline const QString SendBtc = QStringLiteral("RectSendBTC");
// Opened by SendOpener::openSend(), while SendBtc is opened by openCoinSend(); the two answer
// different timers over the same panel.
inline const QString ExchangeBtcToKvt = QStringLiteral("RectExchangeBTCToKVT");

// Pocketcoin panel sub-panels.
inline const QString PkoinCreateWallet = QStringLiteral("RectCreateWalletPkoin");
inline const QString PkoinEditWallet = QStringLiteral("RectEditWalletPkoin");
inline const QString PkoinEncryptWallet = QStringLiteral("RectEncryptWalletPkoin");
inline const QString PkoinChangePassphrase = QStringLiteral("RectChangePassphrasePkoin");
inline const QString PkoinCreateAddress = QStringLiteral("RectCreateAddressPkoin");
inline const QString PkoinKeys = QStringLiteral("RectSeedPhrasePkoin");
inline const QString SendPkoin = QStringLiteral("RectSendPKOIN");
inline const QString ExchangePkoinToKvt = QStringLiteral("RectExchangePKOINToKVT");

// Fiat panel sub-panels.
inline const QString BuyKvt = QStringLiteral("RectBuyKVT");
inline const QString BuyBtc = QStringLiteral("RectBuyBTC");
inline const QString Withdrawal = QStringLiteral("RectWithdrawal");
inline const QString FiatDateRange = QStringLiteral("RectFiatDateRange");

// Every sub-panel: each opens over its panel for one task.
inline const QStringList& subPanels()
{
    // Built on the first call and kept until exit, so callers can hold the reference. Main panels,
    // toolbar markers, overlays and the two log-in forms are left out. A new sub-panel needs an
    // entry here as well as its constant, since nothing else puts it in the list.
    static const QStringList names {
        KvtAddWallet,
        KvtEditWallet,
        KvtEncryptWallet,
        KvtChangePassphrase,
        KvtAddAddress,
        KvtDateRange,
        SendKvt,
        ExchangeKvtToBtc,
        ExchangeKvtToPkoin,
        BtcCreateWallet,
        BtcEditWallet,
        BtcEncryptWallet,
        BtcChangePassphrase,
        BtcCreateAddress,
        BtcKeys,
        SendBtc,
        ExchangeBtcToKvt,
        PkoinCreateWallet,
        PkoinEditWallet,
        PkoinEncryptWallet,
        PkoinChangePassphrase,
        PkoinCreateAddress,
        PkoinKeys,
        SendPkoin,
        ExchangePkoinToKvt,
        BuyKvt,
        BuyBtc,
        Withdrawal,
        FiatDateRange,
    };
    return names;
}

} // namespace kestrova::view
