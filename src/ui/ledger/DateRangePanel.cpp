/*
 * Builds a panel with two date fields bound directly to the From and To values of the given
 * DateRange. There is no confirm step: the back button only fades the panel out and neither
 * applies nor reverts anything. The navigator and the range come from the caller.
 */
#include "ui/ledger/DateRangePanel.h"
#include "ui/Controls.h"
#include "ui/TextBinder.h"

#include "navigation/Navigator.h"
#include "ui/Binding.h"
#include "values/DateRange.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

DateRangePanel::DateRangePanel(
    const Session& session, Navigator& navigator, const QString& view, DateRange& range, QWidget* parent)
    : ThemedBox(session, parent)
{
    // The objectName doubles as the navigator's name for this view, so it must match the name used
    // to open the panel.
    setObjectName(view);
    m_title = addTitle();
    m_back = addToolButton(QStringLiteral("ButtonBack"), QStringLiteral("\u2190"));
    m_fromCaption = makeLabel(this, QString());
    m_toCaption = makeLabel(this, QString());
    m_from = new QDateTimeEdit(this);
    m_from->setObjectName(QStringLiteral("EditDateFrom"));
    m_to = new QDateTimeEdit(this);
    m_to->setObjectName(QStringLiteral("EditDateTo"));
    for (QDateTimeEdit* edit : { m_from, m_to })
        edit->setCalendarPopup(true);
    // Rows added with a ready-made label get no buddy from the form layout, so each caption is
    // tied to its field here.
    m_fromCaption->setBuddy(m_from);
    m_toCaption->setBuddy(m_to);

    auto* header = new QHBoxLayout;
    header->addWidget(m_back);
    header->addWidget(m_title, 1);
    auto* form = new QFormLayout;
    form->addRow(m_fromCaption, m_from);
    form->addRow(m_toCaption, m_to);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(header);
    layout->addLayout(form);
    layout->addStretch();

    bind(m_from, range.from);
    bind(m_to, range.to);
    // The name is read at the click. The navigator is held by reference and must outlive the
    // panel; the connection itself ends with the panel.
    connect(m_back, &QToolButton::clicked, this, [this, &navigator] { navigator.fadeOut(objectName()); });
    texts().text(m_title, "Transactions date range");
    texts().text(m_fromCaption, "From");
    texts().text(m_toCaption, "To");
    texts().name(m_from, "From");
    texts().name(m_to, "To");
    texts().tool(m_back, "Back");
    finishSetup();
}

} // namespace kestrova
