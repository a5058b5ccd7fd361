#pragma once

#include <QList>

class QWidget;

namespace kestrova {

class KvtLedger;
class Navigator;
class Session;

// The KVT panel's management sub-panels, wired to the KVT ledger, and the
// history's date range, hidden until opened.
QList<QWidget*> createKvtSubPanels(
    const Session& session, Navigator& navigator, KvtLedger& ledger, QWidget* parent);

} // namespace kestrova
