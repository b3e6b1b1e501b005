// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's accessibility bridge maps a QAccessibleTableInterface to an AT-SPI table and a
// QAccessibleTableCellInterface to its cells, which is what a screen reader offers
// table navigation and where-am-I on. Qt makes such interfaces for item views only,
// so the board's are written here.
#include "screenreader/boardaccessible.h"

#include "game/board.h"
#include "screenreader/boardclient.h"
#include "widgets/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>
#include <vector>

namespace {

// Gives the board, its cells, the status bar and the last announcement to assistive technology as
// a tree of accessible interfaces. install() registers the factory, from which Qt gets a
// ClientAccessible when the client area is first asked for; that one registers the table and the
// announcement, and the table registers its cells. The parts have no QObject, so each owner keeps
// their ids and deletes them itself. The interfaces read the client area afresh at each question,
// and its signals are turned into accessibility events that tell a listener when to ask again.
class TableAccessible;

QString joined(const QString &first, const QString &second)
{
    // With one side empty the other is returned alone, so no stray full stop is read out.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral(". ") + second;
}

QRect globalRect(const QWidget *widget, const QRect &rect)
{
    // Only the corner is mapped, as the size is the same on the screen; accessible rectangles are
    // in screen coordinates.
    return {widget->mapToGlobal(rect.topLeft()), rect.size()};
}

// A part of the client area that is no widget of its own: a leaf unless it says
// otherwise, valid while the client area lives.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(BoardClient *client, QAccessibleInterface *parent)
        : m_client(client)
        , m_parent(parent)
    {}

    // The QPointer turns null when the client area is destroyed, so a part still held by then
    // reports itself invalid, and the methods that read the client test it first.
    bool isValid() const override { return m_client; }
    // With no object to name, Qt can neither find a part from a QObject nor delete it along with
    // one; hence the ids kept by the owners.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    BoardClient *client() const { return m_client; }
    // Falls back on the standard grid once the client area is gone, so that row and column
    // questions still get an answer instead of reading through a null pointer.
    grid::SquareGrid gridOf() const { return m_client ? m_client->grid() : grid::Standard; }
    // Invisible with the client area.
    QAccessible::State shown() const
    {
        QAccessible::State state;
        state.invisible = !m_client || !m_client->isVisible();
        return state;
    }
    // The board's sixteen cells together, in screen coordinates.
    QRect boardRect() const
    {
        if (!m_client)
            return {};
        // The first and the last cell are opposite corners, so the rectangle uniting the two
        // covers all the others, whatever the side.
        return globalRect(m_client, m_client->cellRect(0).united(
                                        m_client->cellRect(m_client->grid().cellCount() - 1)));
    }

private:
    QPointer<BoardClient> m_client;
    // Not owned. It stays valid because the parent deletes its parts in its own destructor.
    QAccessibleInterface *m_parent;
};

// One cell of the board: the position it stands for, and the text of the tile there.
class CellAccessible : public PartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardClient *client, QAccessibleInterface *table, int position)
        : PartAccessible(client, table)
        , m_position(position)
    {}

    // Reads the client's text at each call and stores none, so after a move only an event is
    // needed, not a new cell.
    QString text(QAccessible::Text t) const override
    {
        if (!client())
            return {};
        const BoardClient::CellText cell = client()->cellText(m_position);
        switch (t) {
        case QAccessible::Name:
            return cell.name;
        case QAccessible::Description:
            // where-am-I on the current cell tells the counters too
            return isCurrent() ? joined(cell.description, client()->counters()) : cell.description;
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        return client() ? globalRect(client(), client()->cellRect(m_position)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // The client area has the real keyboard focus; the cell claims it on its behalf.
        // isCurrent() comes first because it also rules out a null client.
        state.focused = isCurrent() && client()->hasFocus();
        state.invisible = shown().invisible;
        return state;
    }
    // Qt asks here for the extra interfaces an object offers. The cast matters: with two base
    // classes, the address of the cell part differs from that of the object, and a bare void
    // pointer to this would be misread.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return gridOf().columnOf(m_position); }
    int rowIndex() const override { return gridOf().rowOf(m_position); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The parent given at construction is the table itself, so no second pointer is needed.
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isCurrent() const { return client() && client()->currentCell() == m_position; }

    // Fixed for the life of the cell. A new side gets new cells rather than renumbered ones.
    int m_position;
};

// The board: four rows of four cells, named as the client area is.
class TableAccessible : public PartAccessible, public QAccessibleTableInterface {
public:
    TableAccessible(BoardClient *client, QAccessibleInterface *clientInterface)
        : PartAccessible(client, clientInterface)
    {
        makeCells();
    }
    // Deletes the cells while their parent, this table, still exists.
    ~TableAccessible() override { dropCells(); }

    // New cells in place of the last ones, for the grid as it is now.
    void remakeCells()
    {
        dropCells();
        makeCells();
    }

    QAccessibleInterface *cell(int position) const
    {
        // The bound is the number of cells made, not the grid's count, since the two can differ
        // between a change of grid and remakeCells(). Callers thus get null for a position without
        // a cell, and send() accepts that.
        if (position < 0 || position >= int(m_cells.size()))
            return nullptr;
        return QAccessible::accessibleInterface(m_cells[static_cast<std::size_t>(position)]);
    }

    QAccessibleInterface *child(int index) const override { return cell(index); }
    int childCount() const override { return int(m_cells.size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares pointers, so only the very interface registered here is found; a cell from
        // before remakeCells() gives -1.
        for (int p = 0; p < childCount(); ++p) {
            if (cell(p) == child)
                return p;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point is in screen coordinates, as the cells' rectangles are. A point in no cell
        // gives null.
        for (int p = 0; p < childCount(); ++p) {
            if (cell(p)->rect().contains(x, y))
                return cell(p);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Null without the keyboard focus, so that no cell is reported as focused while the user
        // is in another window.
        return client() && client()->hasFocus() ? cell(client()->currentCell()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return client() && t == QAccessible::Name ? client()->accessibleName() : QString();
    }
    QRect rect() const override { return boardRect(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return shown(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                   : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const grid::SquareGrid grid = gridOf();
        // Row and column come from outside the program, so they are checked before they are turned
        // into a position.
        if (!grid.contains(row, column))
            return nullptr;
        return cell(grid.at(row, column));
    }
    // Nothing on the board can be selected: the counts are zero, the lists empty, and a request to
    // select or unselect returns false to say it was not carried out.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return gridOf().side(); }
    int rowCount() const override { return gridOf().side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    void makeCells()
    {
        // Cells are added in order of position, so an index in m_cells is both the board position
        // and the child index; cell(), child() and focusChild() rely on that. The list must be
        // empty beforehand, which remakeCells() sees to through dropCells().
        for (int p = 0; p < gridOf().cellCount(); ++p)
            m_cells.push_back(
                QAccessible::registerAccessibleInterface(new CellAccessible(client(), this, p)));
    }
    void dropCells()
    {
        // Deleting by id also takes the interface out of Qt's registry, so an old id a screen
        // reader still holds no longer leads to a cell.
        for (const QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Ids rather than pointers: Qt owns the registered interfaces and finds them again by id.
    std::vector<QAccessible::Id> m_cells;
};

// What the last key or click did, as a notification: Orca 43 speaks a notification
// whenever it is shown, wherever the focus is. Qt 6.4 has no announcement event, and
// the events it does have fall short here: a name or description change reaches Orca
// with the object instead of the new text (which Orca then cannot speak), and a focus
// event on the cell that already has the focus is not spoken again.
class AnnouncementAccessible : public PartAccessible {
public:
    using PartAccessible::PartAccessible;

    QString text(QAccessible::Text t) const override
    {
        return client() && t == QAccessible::Name ? client()->announcement() : QString();
    }
    // A notification has no place of its own on the screen, so it reports the board's.
    QRect rect() const override { return boardRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Visible only while there is text, in step with the show and hide events announced()
        // sends.
        state.invisible = !client() || client()->announcement().isEmpty();
        return state;
    }
};

// The client area holds the tool bar, the board and the status bar. It has the keys,
// but a screen reader is told that its current cell has the focus.
class ClientAccessible : public QAccessibleWidget {
public:
    // The parts are handed this before construction is finished. That works because their
    // constructors only store the parent and do not call it.
    explicit ClientAccessible(BoardClient *client)
        : QAccessibleWidget(client, QAccessible::Client)
        , m_table(QAccessible::registerAccessibleInterface(new TableAccessible(client, this)))
        , m_announcement(
              QAccessible::registerAccessibleInterface(new AnnouncementAccessible(client, this)))
    {}
    ~ClientAccessible() override
    {
        // Deleting the table also deletes its cells, through its destructor.
        QAccessible::deleteAccessibleInterface(m_announcement);
        QAccessible::deleteAccessibleInterface(m_table);
    }

    QAccessibleInterface *announcement() const
    {
        return QAccessible::accessibleInterface(m_announcement);
    }

    TableAccessible *table() const
    {
        // The static cast holds because m_table is only ever the id of the TableAccessible
        // registered in the constructor.
        return static_cast<TableAccessible *>(QAccessible::accessibleInterface(m_table));
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // The list is built anew at each call, as either bar may be absent: with both, the table
        // is child 1, without a tool bar child 0. childCount(), child() and indexOfChild() share
        // children(), so their numbering agrees.
        const auto all = children();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return static_cast<int>(children().indexOf(child));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The announcement has the same rectangle as the board, so the order of children()
        // decides: the table comes before it, and a point on the board finds the table.
        for (QAccessibleInterface *child : children()) {
            if (child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override { return table()->focusChild(); }
    QString text(QAccessible::Text t) const override
    {
        // the board, its table, carries the name
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The current cell reports the focus instead; if both did, a screen reader would have two
        // focused objects to choose from.
        state.focused = false;
        return state;
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        const auto *client = static_cast<const BoardClient *>(widget());
        QList<QAccessibleInterface *> all;
        // queryAccessibleInterface() makes the bar's interface on the first call and returns the
        // same one afterwards. For the status bar that goes through factory() below.
        if (client->toolBar())
            all << QAccessible::queryAccessibleInterface(client->toolBar());
        all << table();
        if (client->statusBar())
            all << QAccessible::queryAccessibleInterface(client->statusBar());
        all << announcement();
        return all;
    }

    QAccessible::Id m_table;
    QAccessible::Id m_announcement;
};

// The status bar, under the board.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(QWidget *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {}
};

// A field of the status bar (the move counter, the clock): its caption as text.
class StatusFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusFieldAccessible(Panel *field)
        : QAccessibleWidget(field, QAccessible::StaticText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Other types go to the base class, so that what a plain widget offers is not lost by
        // adding text.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive, while mid() wants a length: for a caption of "00:42", 3 and
        // 5 give "42".
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No formatting to tell of: the run is empty, starting and ending at the offset asked about.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    using QAccessibleWidget::text;

private:
    // The cast holds because the constructor takes nothing but a Panel. The caption is read at
    // each call, so the text follows the counter and the clock.
    QString caption() const { return static_cast<const Panel *>(widget())->caption(); }
};

const BoardClient *clientWithStatusBar(const QWidget *bar)
{
    // A null bar is allowed, since the factory passes a parent that may not exist. Being a child
    // of the client area is not enough: the comparison below leaves out its other panels.
    const auto *client = bar ? qobject_cast<const BoardClient *>(bar->parentWidget()) : nullptr;
    return client && client->statusBar() == bar ? client : nullptr;
}

// Qt calls this for an object that has no interface yet and keeps what it returns. Null leaves the
// object to the other factories, so ordinary widgets get Qt's own interface. A status field is
// recognised only as a direct child of the status bar.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *client = qobject_cast<BoardClient *>(object))
        return new ClientAccessible(client);
    if (auto *panel = qobject_cast<Panel *>(object)) {
        if (clientWithStatusBar(panel))
            return new StatusBarAccessible(panel);
        if (clientWithStatusBar(panel->parentWidget()))
            return new StatusFieldAccessible(panel);
    }
    return nullptr;
}

ClientAccessible *interfaceOf(BoardClient *client)
{
    // Makes the interface if there is none yet. The dynamic cast gives null if there is no
    // interface or it is of another class, and callers check for that.
    return dynamic_cast<ClientAccessible *>(QAccessible::queryAccessibleInterface(client));
}

TableAccessible *tableOf(BoardClient *client)
{
    ClientAccessible *const interface = interfaceOf(client);
    return interface ? interface->table() : nullptr;
}

void send(QAccessibleInterface *interface, QAccessible::Event type)
{
    if (!interface)
        return;
    // The event can live on the stack, as updateAccessibility() is done with it when it returns.
    QAccessibleEvent event(interface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace boardaccessible {

namespace {

void cellFocused(BoardClient *client, int position)
{
    // Without a listener nothing is sent, and the interfaces are not made just for this.
    if (!QAccessible::isActive())
        return;
    if (TableAccessible *table = tableOf(client))
        send(table->cell(position), QAccessible::Focus);
}

void cellsChanged(BoardClient *client)
{
    if (!QAccessible::isActive())
        return;
    if (TableAccessible *table = tableOf(client)) {
        // Each cell is announced, changed or not: 16 events on a side of 4. The events carry no
        // text; a listener asks the cell for it.
        for (int p = 0; p < table->childCount(); ++p)
            send(table->cell(p), QAccessible::NameChanged);
    }
}

// The table is made when a screen reader first asks for it, and its cells are made
// anew for a new side, or for a deal that leaves the focus on its cell.
void cellsRemade(BoardClient *client)
{
    // Unlike the other handlers this one does not test isActive(): a table made earlier outlives
    // the listener, and would keep 16 cells after a change from side 4 to 5, where 25 are needed.
    if (TableAccessible *table = tableOf(client)) {
        table->remakeCells();
        // Sent after the new cells are in place, so that a listener reading the table in response
        // meets those and not the deleted ones.
        QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void announced(BoardClient *client)
{
    if (!QAccessible::isActive())
        return;
    if (ClientAccessible *interface = interfaceOf(client))
        send(interface->announcement(),
             client->announcement().isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
}

} // namespace

// To be called once for each client area: a second call would connect the lambdas again and send
// every event twice.
void install(BoardClient *client)
{
    static std::once_flag once;
    // The factory serves the whole program, so it is installed only once, however many client
    // areas there are.
    std::call_once(once, [] { QAccessible::installFactory(factory); });
    // The client is also the context object, so the connection ends with it and the captured
    // pointer is never used after that.
    QObject::connect(client, &BoardClient::cellFocused, client,
                     [client](int position) { cellFocused(client, position); });
    QObject::connect(client, &BoardClient::gridChanged, client, [client] { cellsRemade(client); });
    QObject::connect(client, &BoardClient::cellsRenewed, client, [client] { cellsRemade(client); });
    QObject::connect(client, &BoardClient::cellsTextChanged, client,
                     [client] { cellsChanged(client); });
    QObject::connect(client, &BoardClient::announcementChanged, client,
                     [client] { announced(client); });
}

} // namespace boardaccessible
