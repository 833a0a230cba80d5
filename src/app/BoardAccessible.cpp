// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessible.h"
#include "words/Words.h"

#include "BoardWidget.h"
#include "Fonts.h"

namespace tarvex::app {

// One cell of the board's table. It lives as long as the board's interface.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(BoardAccessible* board, int index) : Table(board), Index(index) {}

    // A cell has no QObject of its own, so it is valid just as long as its table is.
    bool isValid() const override { return Table->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table->window(); }
    QAccessibleInterface* parent() const override { return Table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // A list item rather than a table cell: a screen reader then says the
    // one cell the cursor steps to, not the whole row it enters. The cell's
    // name carries its place, and its table cell interface its row and
    // column.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const board::BoardControl* control = Table->Board()->Control();
        switch (t) {
        // What stands there, then where: "red knight 7, column 8, row 7".
        case QAccessible::Name:
            // The widget can be without a control; the cell then has an empty name instead of
            // reading through null.
            return control != nullptr ? ToQString(control->CellWords(Index)) : QString();
        default:
            return {};
        }
    }

    QRect rect() const override {
        // The table's rectangle is in screen coordinates, so adding the square's offset within the
        // board gives the cell's place on the screen, which is what childAt compares with.
        const QRect board = Table->rect();
        const Cell cell = board::CellOfIndex(Index);
        return {board.x() + board::CellSquareLeft(cell), board.y() + board::CellSquareTop(cell),
                board::CellSquareSize, board::CellSquareSize};
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const BoardWidget* widget = Table->Board();
        s.focusable = true;
        // Both conditions are needed: the cursor keeps its cell while the board lacks the keyboard
        // focus, and no cell may then claim it. focusChild follows the same rule.
        s.focused = widget->hasFocus() && widget->Control() != nullptr &&
                    board::CellIndex(widget->Control()->Cursor()) == Index;
        s.selectable = true;
        s.selected = isSelected();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the class has two interface bases,
        // and the table cell part does not start at the same address as the first.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        const board::BoardControl* control = Table->Board()->Control();
        return control != nullptr && control->SelectedCell() == board::CellOfIndex(Index);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Table columns and rows count from 0 while cells count from FirstPlayable. A cell with Col
    // FirstPlayable + 3 is column 3, which columnDescription words as "column 4". cellAt does the
    // reverse.
    int columnIndex() const override { return board::CellOfIndex(Index).Col - FirstPlayable; }
    int rowIndex() const override { return board::CellOfIndex(Index).Row - FirstPlayable; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table; }

  private:
    BoardAccessible* Table;
    int Index;
};

BoardAccessible::BoardAccessible(BoardWidget* board)
    : QAccessibleWidget(board, QAccessible::Table) {}

// Cells are deleted through Qt because child() registered them there; a plain delete would leave
// Qt's cache pointing at freed memory. Slots that were never asked for are still null and are
// skipped.
BoardAccessible::~BoardAccessible() {
    for (CellAccessible* cell : Cells)
        if (cell != nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

void BoardAccessible::Install() {
    QAccessible::installFactory([](const QString& className, QObject* object) {
        auto* board = qobject_cast<BoardWidget*>(object);
        // The exact class name is compared as well as the type, and null lets Qt try elsewhere for
        // other objects.
        return className == QLatin1String(BoardWidget::staticMetaObject.className()) &&
                       board != nullptr
                   ? static_cast<QAccessibleInterface*>(new BoardAccessible(board))
                   : nullptr;
    });
}

BoardWidget* BoardAccessible::Board() const {
    return static_cast<BoardWidget*>(widget());
}

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return ToQString(words::Tr(board::BoardName));
    if (t == QAccessible::Description)
        return ToQString(words::Tr(board::BoardKeysHelp));
    return QAccessibleWidget::text(t);
}

// The number of squares, whether or not their cells have been made yet.
int BoardAccessible::childCount() const {
    return static_cast<int>(Cells.size());
}

// Makes a cell the first time it is asked for and returns the same one from then on, so a screen
// reader can hold on to the pointer and Qt's id for it stays the same.
QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    auto& cell = Cells[static_cast<std::size_t>(index)];
    if (cell == nullptr) {
        // The cell needs a non-const table to return from parent() and table(), though this method
        // is const.
        cell = new CellAccessible(const_cast<BoardAccessible*>(this), index);
        // Without a QObject behind it, the cell is not registered by Qt itself; this gives it an
        // id and puts it under Qt's care until the destructor deletes it.
        QAccessible::registerAccessibleInterface(cell);
    }
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Looks at the slots directly, so a search makes no new cells.
    for (int i = 0; i < childCount(); ++i)
        if (Cells[static_cast<std::size_t>(i)] == child)
            return i;
    return -1;
}

// Takes screen coordinates. A point on none of the squares gives null.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (child(i)->rect().contains(x, y))
            return child(i);
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const board::BoardControl* control = Board()->Control();
    return Board()->hasFocus() && control != nullptr ? child(board::CellIndex(control->Cursor()))
                                                     : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    // As in the cells, the cast picks the right base before the type is lost.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    // The arguments come row first, but Cell takes the column first: cellAt(2, 5) is the cell with
    // Col FirstPlayable + 5 and Row FirstPlayable + 2. IsPlayable turns away places off the board
    // before an index is worked out.
    const Cell cell{FirstPlayable + column, FirstPlayable + row};
    return IsPlayable(cell) ? child(board::CellIndex(cell)) : nullptr;
}

int BoardAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
    QList<QAccessibleInterface*> selected;
    // Goes through child(), so the first call makes every cell. The downcast holds because child()
    // hands out nothing but CellAccessible.
    for (int i = 0; i < childCount(); ++i)
        if (auto* cell = static_cast<CellAccessible*>(child(i)); cell->isSelected())
            selected << cell;
    return selected;
}

QString BoardAccessible::columnDescription(int column) const {
    return QStringLiteral("column %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QStringLiteral("row %1").arg(row + 1);
}

} // namespace tarvex::app
