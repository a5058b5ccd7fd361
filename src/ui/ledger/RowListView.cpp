/*
 * Shows a ListModel as tappable rows and turns mouse and accessibility taps into the same two
 * signals. For the mouse this takes two steps: the press notes whether the row was already
 * current, and the click handler reads that note on release. The view also passes its window's
 * width to the model, on show and on window resize, and takes its colours from the session's
 * theme.
 */
#include "ui/ledger/RowListView.h"

#include "lists/ListModel.h"
#include "session/Session.h"
#include "texts/Palette.h"
#include "ui/Theme.h"
#include "ui/ledger/RowDelegate.h"
#include "ui/ledger/RowListAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>

namespace kestrova {

RowListView::RowListView(
    const Session& session, ListModel& model, QItemSelectionModel* selection, QWidget* parent)
    : QListView(parent)
    , m_session(session)
    , m_model(model)
{
    // A static local is initialised once, so the factory is installed with the first list and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(&RowListAccessible::create), true);
    Q_UNUSED(accessible);
    m_delegate = new RowDelegate(this);
    setItemDelegate(m_delegate);
    setRole(this, role::Inner);
    setModel(&model);
    // setModel creates a selection model of its own, so a shared one must be set after it.
    if (selection != nullptr)
        setSelectionModel(selection);
    // Qt may then take one row's size for all of them, so the rows must share one height.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);

    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this,
        [this] { viewport()->setUpdatesEnabled(false); });
    // Undoes the handler above; without it the viewport would stay frozen after a reset.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    });
    // With row 2 current, a click on row 2 emits both signals, and a click on row 5 emits
    // rowTapped alone.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        emit rowTapped(index.row());
        if (m_pressedOnCurrent)
            emit currentRowTapped(index.row());
    });
    connect(&session, &Session::themeChanged, this, &RowListView::restyle);
    restyle();
}

void RowListView::tapRow(int position)
{
    const QModelIndex index = m_model.index(position, 0);
    if (!index.isValid())
        return;
    // Has to be read before setCurrentIndex, after which the row is the current one in either
    // case.
    const bool wasCurrent = index == currentIndex();
    setCurrentIndex(index);
    scrollTo(index);
    emit rowTapped(position);
    if (wasCurrent)
        emit currentRowTapped(position);
}

void RowListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // Must run before the base class moves the current index to the pressed row. Two invalid
    // indexes compare equal, so without the validity test a press on empty space with no current
    // row would count as a match.
    m_pressedOnCurrent = pressed.isValid() && pressed == currentIndex();
    QListView::mousePressEvent(event);
}

void RowListView::restyle()
{
    const Palette colours = Palette::forTheme(m_session.theme());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colours[Palette::InnerBackground]);
    palette.setColor(QPalette::Window, colours[Palette::InnerBackground]);
    setPalette(palette);
    QColor selection = colours[Palette::Accent];
    // An alpha of 70 out of 255 is about 27 per cent, so the background still shows through the
    // selection.
    selection.setAlpha(70);
    m_delegate->setSelectionColour(selection);
    viewport()->update();
}

void RowListView::showEvent(QShowEvent* event)
{
    // Row geometry is defined on the window's width, not the list's.
    if (window() != m_window) {
        // The list may be shown in another window than last time, so the filter moves along with
        // it.
        if (m_window != nullptr)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // Set here as well as on resize, because the filter cannot report the width the window had
    // before it was installed.
    m_model.setWindowWidth(m_window->width());
    QListView::showEvent(event);
}

bool RowListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        m_model.setWindowWidth(m_window->width());
    return QListView::eventFilter(watched, event);
}

void RowListView::changeEvent(QEvent* event)
{
    // The placeholder text is asked for in the current language at each paint.
    if (event->type() == QEvent::LanguageChange)
        viewport()->update();
    QListView::changeEvent(event);
}

} // namespace kestrova
