#include "platform/ui/StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
QTableWidget* Table(const Control* c) { return static_cast<QTableWidget*>(c->Widget()); }
const QColor kFixedColor(0xE0, 0xE0, 0xE0);
}  // namespace

StringGrid::StringGrid(Control* parent) : Control(parent, new QTableWidget(5, 5)) {
    QTableWidget* t = Table(this);
    Widget()->resize(320, 120);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setDefaultSectionSize(64);
    t->verticalHeader()->setDefaultSectionSize(24);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetMouseClicks(true);
    WatchEvents(t->viewport());
    Restyle();
    ShowCurrent();
    QObject::connect(t, &QTableWidget::currentCellChanged, Host(), [this](int r, int c, int, int) {
        // Keyboard moves: a fixed or refused cell puts the current cell back.
        if (r == row_ && c == col_) return;
        if (r < 0 || c < 0 || Fixed(c, r) || !TrySelect(c, r)) ShowCurrent();
    });
    QObject::connect(t, &QTableWidget::itemChanged, Host(), [this](QTableWidgetItem* item) {
        if (updating_ || !item) return;
        Fire(OnSetEditText, item->column(), item->row(), FromQt(item->text()));
    });
}

int StringGrid::ColCount() const { return Table(this)->columnCount(); }
int StringGrid::RowCount() const { return Table(this)->rowCount(); }

void StringGrid::SetColCount(int count) {
    Table(this)->setColumnCount(std::max(1, count));
    Restyle();
    if (col_ >= ColCount()) col_ = std::max(fixedCols_, ColCount() - 1);
    ShowCurrent();
}

void StringGrid::SetRowCount(int count) {
    Table(this)->setRowCount(std::max(1, count));
    Restyle();
    if (row_ >= RowCount()) row_ = std::max(fixedRows_, RowCount() - 1);
    ShowCurrent();
}

void StringGrid::SetFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, ColCount());
    if (col_ < fixedCols_) col_ = fixedCols_;
    Restyle();
    ShowCurrent();
}

void StringGrid::SetFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, RowCount());
    if (row_ < fixedRows_) row_ = fixedRows_;
    Restyle();
    ShowCurrent();
}

void StringGrid::Restyle() {
    // Every cell gets an item so that fixed cells can be told from the others by their flags.
    QTableWidget* t = Table(this);
    updating_ = true;
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            QTableWidgetItem* item = t->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r, c, item);
            }
            if (Fixed(c, r)) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(kFixedColor);
            } else {
                Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (editing_) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                item->setBackground(QBrush());
            }
        }
    }
    updating_ = false;
}

void StringGrid::ShowCurrent() {
    QSignalBlocker block(Table(this));
    if (row_ < RowCount() && col_ < ColCount() && !Fixed(col_, row_))
        Table(this)->setCurrentCell(row_, col_);
    else
        Table(this)->setCurrentCell(-1, -1);
}

std::string StringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    const QTableWidgetItem* item = Table(this)->item(row, col);
    return item ? FromQt(item->text()) : std::string();
}

void StringGrid::SetCells(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    updating_ = true;
    Table(this)->item(row, col)->setText(ToQt(text));
    updating_ = false;
}

int StringGrid::ColWidths(int col) const {
    return col >= 0 && col < ColCount() ? Table(this)->columnWidth(col) : 0;
}

void StringGrid::SetColWidths(int col, int width) {
    if (col >= 0 && col < ColCount()) Table(this)->setColumnWidth(col, std::max(0, width));
}

void StringGrid::SetDefaultColWidth(int width) {
    QTableWidget* t = Table(this);
    t->horizontalHeader()->setDefaultSectionSize(std::max(1, width));
    for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, std::max(1, width));
}

void StringGrid::SetDefaultRowHeight(int height) {
    QTableWidget* t = Table(this);
    t->verticalHeader()->setDefaultSectionSize(std::max(1, height));
    for (int r = 0; r < t->rowCount(); ++r) t->setRowHeight(r, std::max(1, height));
}

bool StringGrid::TrySelect(int col, int row) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount() || Fixed(col, row)) return false;
    bool allowed = true;
    Fire(OnSelectCell, col, row, allowed);
    if (!allowed) return false;
    col_ = col;
    row_ = row;
    ShowCurrent();
    return true;
}

void StringGrid::SetCol(int col) { TrySelect(col, row_); }
void StringGrid::SetRow(int row) { TrySelect(col_, row); }

void StringGrid::SetEditing(bool editing) {
    editing_ = editing;
    Table(this)->setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
    Restyle();
}

void StringGrid::SetRowSelect(bool rowSelect) {
    Table(this)->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows
                                                : QAbstractItemView::SelectItems);
}

void StringGrid::MoveRow(int from, int to) {
    const int rows = RowCount();
    if (from < 0 || to < 0 || from >= rows || to >= rows || from == to) return;
    std::vector<std::vector<std::string>> texts(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < ColCount(); ++c) texts[static_cast<size_t>(r)].push_back(Cells(c, r));
    auto moved = texts[static_cast<size_t>(from)];
    texts.erase(texts.begin() + from);
    texts.insert(texts.begin() + to, moved);
    for (int r = std::min(from, to); r <= std::max(from, to); ++r)
        for (int c = 0; c < ColCount(); ++c) SetCells(c, r, texts[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    Fire(OnRowMoved, from, to);
}

void StringGrid::UserSelectCell(int col, int row) {
    if (!Enabled()) return;
    DispatchScope scope;
    if (TrySelect(col, row)) Fire(OnClick);
}

void StringGrid::UserDragRow(int from, int to, Shift shift) {
    if (!Enabled() || !rowMoving_) return;
    if (from < fixedRows_ || from >= RowCount()) return;
    dropShift_ = shift;
    MoveRow(from, std::clamp(to, fixedRows_, RowCount() - 1));
    dropShift_ = {};
}

void StringGrid::UserEditCell(int col, int row, const std::string& text) {
    if (!Enabled() || !editing_ || col < 0 || row < 0 || col >= ColCount() || row >= RowCount() ||
        Fixed(col, row))
        return;
    SetCells(col, row, text);
    Fire(OnSetEditText, col, row, text);
}

bool StringGrid::FilterEvent(QObject* watched, QEvent* event) {
    QTableWidget* t = Table(this);
    if (watched != t->viewport()) return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex index = t->indexAt(m->position().toPoint());
    if (type == QEvent::MouseButtonPress) {
        if (m->button() != Qt::LeftButton || !index.isValid()) return false;
        const int c = index.column(), r = index.row();
        if (Fixed(c, r)) {
            if (rowMoving_ && c < fixedCols_ && r >= fixedRows_) dragFrom_ = r;
            return true;
        }
        DispatchScope scope;
        return !TrySelect(c, r);  // a refused cell does not take the click
    }
    if (dragFrom_ < 0) return false;
    if (type == QEvent::MouseButtonRelease) {
        const int from = dragFrom_;
        dragFrom_ = -1;
        int to = index.isValid() ? index.row() : (m->position().y() < 0 ? fixedRows_ : RowCount() - 1);
        Shift keys;
        keys.shift = (m->modifiers() & Qt::ShiftModifier) != 0;
        keys.ctrl = (m->modifiers() & Qt::ControlModifier) != 0;
        keys.alt = (m->modifiers() & Qt::AltModifier) != 0;
        UserDragRow(from, to, keys);
    }
    return true;
}

}  // namespace platform
