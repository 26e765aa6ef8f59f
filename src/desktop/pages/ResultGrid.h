#pragma once
// Results laid out as a table (the Steam page's liquid and vapour values by property): each a ResultField the
// keyboard reaches, and a table for screen readers, with the captions above the columns and beside the rows as
// its headers. The grid holds the cells; the header labels stay where the page placed them.
#include <QLabel>
#include <QList>
#include <QWidget>

class ResultGrid : public QWidget {
    Q_OBJECT
public:
    ResultGrid(QWidget* parent, int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // Cells row by row, each made with the grid as its parent: the cell at (row, column) is number
    // row * columns + column.
    void AddCell(QLabel* cell);
    QLabel* cell(int row, int column) const { return cells_.value(row * columns_ + column); }
    void SetColumnHeader(int column, QLabel* header);
    void SetRowHeader(int row, QLabel* header);
    QLabel* columnHeader(int column) const { return columnHeaders_.value(column); }
    QLabel* rowHeader(int row) const { return rowHeaders_.value(row); }
    int IndexOf(const QWidget* cell) const { return static_cast<int>(cells_.indexOf(cell)); }

private:
    int rows_, columns_;
    QList<QLabel*> cells_, columnHeaders_, rowHeaders_;
};
