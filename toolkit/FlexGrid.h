#pragma once
#include "toolkit/TwipsWidget.h"
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace qs {

// Where a cell's picture or text sits in the cell.
enum class FlexAlign {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9,  // text: left, centred vertically; pictures: left top
};

enum class FlexGridLines { None = 0, Flat = 1 };
enum class FlexSelectionMode { Free = 0, ByRow = 1, ByColumn = 2 };

// A grid of cells, each with an optional picture and text. Sizes are in
// twips: the control's place, the column widths and the row heights.
//
// One cell is current (Row, Col); CellPicture, CellPictureAlignment,
// CellAlignment and Text read and write that cell. The selection is the
// current cell, or its whole row or column by SelectionMode; selected cells
// are drawn in BackColorSel and ForeColorSel.
//
// A press of the left button on a cell outside the fixed rows and columns
// makes that cell current; its release over the grid then emits Click. A
// press anywhere else (a fixed cell, the area beyond the last row or column,
// the border) leaves the current cell as it is and gives no Click, so a
// click handler always reads the cell that was clicked.
//
// There are no scroll bars and no keys move the current cell: cells beyond
// the control's edges are cut off.
// Text is drawn line by line; a carriage return (with or without a line
// feed) or a line feed starts a new line, so a trailing one leaves an empty
// last line that lifts a bottom-aligned text by one line.
class FlexGrid : public TwipsWidget<QWidget> {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Changing the size keeps the contents of the cells that remain.
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    FlexGridLines GridLines() const { return gridLines_; }
    void setGridLines(FlexGridLines lines);
    FlexSelectionMode SelectionMode() const { return selectionMode_; }
    void setSelectionMode(FlexSelectionMode mode);

    // Twips. A row is never drawn lower than RowHeightMin; RowHeight gives
    // the height the row is drawn with.
    int RowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // The current cell. A value outside the grid is ignored.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);

    // The current cell's contents.
    QPixmap CellPicture() const { return cell(row_, col_).picture; }
    void setCellPicture(const QPixmap& picture);
    FlexAlign CellPictureAlignment() const { return cell(row_, col_).pictureAlign; }
    void setCellPictureAlignment(FlexAlign align);
    FlexAlign CellAlignment() const { return cell(row_, col_).textAlign; }
    void setCellAlignment(FlexAlign align);
    QString Text() const { return cell(row_, col_).text; }
    void setText(const QString& text);

    // Any cell's contents, without moving the current cell.
    QString TextMatrix(int row, int col) const { return cell(row, col).text; }
    QPixmap CellPictureAt(int row, int col) const { return cell(row, col).picture; }

    // The grid's one font, for the text of every cell.
    QFont Font() const { return font(); }

    // Colours: cells, fixed cells, the area beyond the last row and column,
    // selected cells, and the grid lines.
    void setBackColor(const QColor& c) { backColor_ = c; update(); }
    void setForeColor(const QColor& c) { foreColor_ = c; update(); }
    void setBackColorFixed(const QColor& c) { backColorFixed_ = c; update(); }
    void setBackColorBkg(const QColor& c) { backColorBkg_ = c; update(); }
    void setBackColorSel(const QColor& c) { backColorSel_ = c; update(); }
    void setForeColorSel(const QColor& c) { foreColorSel_ = c; update(); }
    void setGridColor(const QColor& c) { gridColor_ = c; update(); }
    QColor BackColor() const { return backColor_; }
    QColor ForeColor() const { return foreColor_; }
    QColor BackColorBkg() const { return backColorBkg_; }
    QColor BackColorSel() const { return backColorSel_; }
    QColor ForeColorSel() const { return foreColorSel_; }

    // The cell's rectangle in pixels on the control (cut to nothing where
    // it lies beyond the edges); used to aim at cells.
    QRect cellRect(int row, int col) const;
    bool isSelected(int row, int col) const;

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Cell {
        QPixmap picture;
        FlexAlign pictureAlign = FlexAlign::LeftTop;
        FlexAlign textAlign = FlexAlign::General;
        QString text;
    };

    const Cell& cell(int row, int col) const;
    Cell& current() { return cells_[static_cast<size_t>(row_ * cols_ + col_)]; }
    void resizeCells(int rows, int cols);
    QRect contentArea() const;
    // The cell under a point, or false where there is none.
    bool cellAt(const QPoint& pixel, int& row, int& col) const;
    void paintCell(QPainter& p, int row, int col, const QRect& r) const;

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    FlexGridLines gridLines_ = FlexGridLines::Flat;
    FlexSelectionMode selectionMode_ = FlexSelectionMode::Free;
    int rowHeightMin_ = 0;
    std::vector<int> colWidths_;   // twips
    std::vector<int> rowHeights_;  // twips, as set
    std::vector<Cell> cells_;      // row by row
    int row_ = 0;
    int col_ = 0;
    bool pressedOnCell_ = false;

    QColor backColor_;
    QColor foreColor_;
    QColor backColorFixed_;
    QColor backColorBkg_;
    QColor backColorSel_;
    QColor foreColorSel_;
    QColor gridColor_;
};

} // namespace qs
