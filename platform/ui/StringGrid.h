#pragma once
// A grid of texts with fixed (header) rows and columns. Cells are addressed (column, row) from
// 0, fixed ones included; a cell out of range reads "" and ignores writes.
// Moving the current cell, in code or by the user, asks OnSelectCell first, which may refuse.
// With row moving on, dragging a row by its fixed cell to another row moves it there and runs
// OnRowMoved(from, to). With editing on, the cells of the non-fixed columns can be typed into;
// each typed change runs OnSetEditText.

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace platform {

class StringGrid : public Control {
public:
    explicit StringGrid(Control* parent);

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    void SetRow(int row);

    bool Editing() const { return editing_; }
    void SetEditing(bool editing);
    void SetRowSelect(bool rowSelect);
    void SetRowMoving(bool rowMoving) { rowMoving_ = rowMoving; }

    // Moves the texts of row `from` to row `to`, the rows between shifting by one, then runs
    // OnRowMoved.
    void MoveRow(int from, int to);

    // Test seams, the paths the user's actions take.
    void UserSelectCell(int col, int row);  // a click: OnSelectCell, then OnClick when allowed
    // A drag by the fixed cell of row `from`, dropped with the keys of `shift` held.
    void UserDragRow(int from, int to, Shift shift = {});
    // The keys held at the drop, while OnRowMoved runs for a drag; all up for a move in code.
    Shift DropShift() const { return dropShift_; }
    void UserEditCell(int col, int row, const std::string& text);

    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int from, int to)> OnRowMoved;
    std::function<void(int col, int row, const std::string& value)> OnSetEditText;

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    bool TrySelect(int col, int row);
    void Restyle();
    void ShowCurrent();
    bool Fixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    bool editing_ = false;
    bool rowMoving_ = false;
    bool updating_ = false;
    int dragFrom_ = -1;
    Shift dropShift_;
};

}  // namespace platform
