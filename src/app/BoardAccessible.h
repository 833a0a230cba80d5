// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardInput.h"

#include <QAccessibleWidget>

#include <array>

namespace tarvex::app {

class BoardWidget;
class CellAccessible;

// What assistive technologies see of the board: a table of 10 rows and 10
// columns whose cells say what stands on them ("red knight 7", "green
// knight", "crossed out", "empty", and which red knight is selected) and
// where they are; the keyboard cursor's cell has the focus.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    // Makes the board's accessible table the one Qt gives out for it.
    static void Install();

    BoardWidget* Board() const;

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardCells; }
    int rowCount() const override { return BoardCells; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable std::array<CellAccessible*, board::CellCount> Cells{};
};

} // namespace tarvex::app
