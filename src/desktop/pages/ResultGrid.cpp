/*
 * Presents a ResultGrid to screen readers as a table. A factory, installed once when the first
 * grid is built, returns a table interface for the grid and a cell interface for each QLabel whose
 * parent is a grid. Cells are located by their position in the grid's list (row * columns +
 * column). Header texts come from the row and column header labels, and nothing is ever
 * selectable. Cells must be added in row order with the grid as their parent, or their reported
 * row and column will be wrong.
 */
#include "desktop/pages/ResultGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

namespace {

// Returns the widget's accessible interface as a one-item list, or an empty list when the widget
// is null or has no interface. A cell without a header therefore reports no header cells.
QList<QAccessibleInterface*> One(QWidget* w) {
    if (QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr) return {a};
    return {};
}

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(ResultGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ResultGrid* grid() const { return static_cast<ResultGrid*>(widget()); }
    // Only the table interface is added here. Every other type is left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The cells only, in row order: a table's children are its cells.
    int childCount() const override { return grid()->rows() * grid()->columns(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // With two columns, index 7 is row 3, column 1.
        return cellAt(index / grid()->columns(), index % grid()->columns());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The position in the grid's cell list, or -1 for a null child or an object that is not
        // one of its cells.
        return child ? grid()->IndexOf(qobject_cast<const QWidget*>(child->object())) : -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // cell() uses QList::value, so a position past the added cells gives null rather than failing.
    QAccessibleInterface* cellAt(int row, int column) const override {
        QLabel* c = grid()->cell(row, column);
        return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
    }
    // The cells are read-only results: no selection is reported, and every select or unselect
    // request is refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // The header label's current text, or an empty string when that column has no header.
    QString columnDescription(int column) const override {
        QLabel* h = grid()->columnHeader(column);
        return h ? h->text() : QString();
    }
    QString rowDescription(int row) const override {
        QLabel* h = grid()->rowHeader(row);
        return h ? h->text() : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columns(); }
    int rowCount() const override { return grid()->rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

class AccessibleGridCell : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    AccessibleGridCell(QLabel* cell, ResultGrid* grid) : QAccessibleWidget(cell, QAccessible::Cell), grid_(grid) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // The value is the label's current text.
        if (t == QAccessible::Value) return static_cast<QLabel*>(widget())->text();
        if (t == QAccessible::Description) return QString();  // the purpose is in the name: said once
        return QAccessibleWidget::text(t);
    }
    // Marks every cell read-only on top of the widget's own state.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return One(grid_->columnHeader(columnIndex())); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return One(grid_->rowHeader(rowIndex())); }
    // The cell's row and column come from its position in the list: index 7 in a two-column grid
    // gives row 3, column 1.
    int columnIndex() const override { return index() % grid_->columns(); }
    int rowIndex() const override { return index() / grid_->columns(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(grid_); }

private:
    // A label that is not in the list (IndexOf gives -1) is treated as position 0, that is, row 0,
    // column 0.
    int index() const { return std::max(0, grid_->IndexOf(widget())); }
    ResultGrid* grid_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // The grid is recognised by its class name.
    if (className == QLatin1String("ResultGrid")) return new AccessibleGrid(static_cast<ResultGrid*>(object));
    auto* label = qobject_cast<QLabel*>(object);
    auto* grid = label ? qobject_cast<ResultGrid*>(label->parent()) : nullptr;
    // Asked as soon as the cell is made (naming it asks): a label made inside a grid is one of its cells.
    if (grid && className == QLatin1String(label->metaObject()->className()))
        return new AccessibleGridCell(label, grid);
    // Null leaves the object to the interfaces Qt would otherwise give it.
    return nullptr;
}

}  // namespace

ResultGrid::ResultGrid(QWidget* parent, int rows, int columns) : QWidget(parent), rows_(rows), columns_(columns) {
    // The static is initialised once, so the factory is installed only once, however many grids
    // are made.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    setObjectName("ResultGrid");
}

void ResultGrid::AddCell(QLabel* cell) {
    // Factory finds a cell's grid through the label's parent, so a cell with any other parent
    // would not be announced as a cell. The check runs in debug builds only.
    Q_ASSERT(cell->parentWidget() == this);
    cells_ << cell;
}

void ResultGrid::SetColumnHeader(int column, QLabel* header) {
    while (columnHeaders_.size() <= column) columnHeaders_ << nullptr;
    columnHeaders_[column] = header;
}

void ResultGrid::SetRowHeader(int row, QLabel* header) {
    while (rowHeaders_.size() <= row) rowHeaders_ << nullptr;
    rowHeaders_[row] = header;
}
