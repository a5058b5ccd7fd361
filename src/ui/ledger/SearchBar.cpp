/*
 * Builds a filter field with a search button and a date range button, and turns their use into two
 * signals. The field is bound to the caller's TextField, so the owner reads the filter there and
 * the signals carry no text. A TextBinder owned by the bar supplies the prompt and the button
 * texts.
 */
#include "ui/ledger/SearchBar.h"

#include "ui/Binding.h"
#include "ui/TextBinder.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kestrova {

SearchBar::SearchBar(TextField& filter, const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
{
    m_filter = new QLineEdit(this);
    // The prefix tells several bars apart by object name: "History" gives "EditHistoryLabelFilter"
    // and "ButtonHistorySearch".
    m_filter->setObjectName(QStringLiteral("Edit%1LabelFilter").arg(namePrefix));
    m_search = new QToolButton(this);
    m_search->setObjectName(QStringLiteral("Button%1Search").arg(namePrefix));
    m_search->setText(QStringLiteral("\u2315"));
    m_range = new QToolButton(this);
    m_range->setObjectName(QStringLiteral("Button%1DateRange").arg(namePrefix));
    m_range->setText(QStringLiteral("\u25F7"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare width to the field; the buttons stay fixed.
    layout->addWidget(m_filter, 1);
    for (QToolButton* button : { m_search, m_range }) {
        button->setAutoRaise(true);
        button->setFixedSize(30, 30);
        layout->addWidget(button);
    }
    bind(m_filter, filter);
    connect(m_search, &QToolButton::clicked, this, &SearchBar::searchRequested);
    // Return in the field asks for the same search as the button.
    connect(m_filter, &QLineEdit::returnPressed, this, &SearchBar::searchRequested);
    connect(m_range, &QToolButton::clicked, this, &SearchBar::dateRangeRequested);
    auto* texts = new TextBinder(this);
    texts->prompt(m_filter, "Find with label");
    texts->tool(m_search, "Search");
    texts->tool(m_range, "Transactions date range");
}

} // namespace kestrova
