/*
 * Collects the KVT management panels from the shared factory, with ledger calls as their actions,
 * and appends the date range panel.
 */
#include "ui/ledger/KvtSubPanels.h"

#include "coins/KvtLedger.h"
#include "navigation/Views.h"
#include "ui/ManagementPanel.h"
#include "ui/ledger/DateRangePanel.h"

namespace kestrova {

QList<QWidget*> createKvtSubPanels(
    const Session& session, Navigator& navigator, KvtLedger& ledger, QWidget* parent)
{
    // The lambdas fill the members by position, so their order must stay in step with
    // ManagementActions.
    const ManagementActions actions {
        [&ledger] { ledger.CreateWallet(); },
        [&ledger] { ledger.EditWallet(); },
        [&ledger] { ledger.EncryptWallet(); },
        [&ledger] { ledger.ChangePassphrase(); },
        [&ledger] { ledger.CreateNewAddressKestrova(); },
    };
    QList<QWidget*> panels
        = createManagementPanels(Coin::Kvt, session, navigator, ledger.forms, actions, parent);
    auto* range = new DateRangePanel(session, navigator, view::KvtDateRange, ledger.range, parent);
    // A child widget is shown along with its parent unless it was hidden explicitly.
    range->hide();
    panels.append(range);
    return panels;
}

} // namespace kestrova
