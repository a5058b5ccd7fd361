#pragma once

namespace kestrova {

class Account;
class Appearance;
class Banner;
class Busy;
class Dialogs;
class FiatLedger;
class IdleLock;
class KeyPanel;
class KvtLedger;
class Market;
class Navigator;
class NodeLedger;
class Payments;
class QrDisplay;
class QrScanner;
class Rates;
class Screens;
class ServiceInfo;
class Session;
class SettingsFile;
struct SharedForms;
class Startup;

// What the window shows and calls, handed over by the composition root. The
// window passes each panel only the parts it uses.
struct WindowParts {
    Session& session;
    Rates& rates;
    Market& market;
    Navigator& navigator;
    Busy& busy;
    Banner& banner;
    Dialogs& dialogs;
    SharedForms& forms;
    SettingsFile& settings;
    Startup& startup;
    ServiceInfo& serviceInfo;
    Screens& screens;
    Appearance& appearance;
    QrDisplay& qr;
    QrScanner& scanner;
    Account& account;
    KvtLedger& kvt;
    FiatLedger& fiat;
    NodeLedger& bitcoin;
    NodeLedger& pocketcoin;
    KeyPanel& bitcoinKeys;
    KeyPanel& pocketcoinKeys;
    Payments& payments;
    IdleLock& idleLock;
};

} // namespace kestrova
