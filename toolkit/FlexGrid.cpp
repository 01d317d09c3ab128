/*
 * Keeps a table of cells in one row-major array and paints it by hand. The setters store a value
 * and request a repaint; paintEvent then asks cellRect for each cell's place and passes what is
 * visible to paintCell. Mouse presses are resolved through the same cellRect, so the cell that is
 * hit is the cell that is drawn there. Positions are summed afresh from the column widths and row
 * heights, so no layout has to be refreshed when a size changes.
 */
#include "toolkit/FlexGrid.h"
#include "toolkit/Twips.h"
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace qs {
namespace {

constexpr int BorderPixels = 1;
constexpr int TextMarginPixels = 2;
constexpr int DefaultColWidth = 960;   // twips
constexpr int DefaultRowHeight = 240;  // twips

enum class Horizontal { Left, Center, Right };
enum class Vertical { Top, Center, Bottom };

Horizontal horizontalOf(FlexAlign a)
{
    switch (a) {
    case FlexAlign::CenterTop:
    case FlexAlign::CenterCenter:
    case FlexAlign::CenterBottom:
        return Horizontal::Center;
    case FlexAlign::RightTop:
    case FlexAlign::RightCenter:
    case FlexAlign::RightBottom:
        return Horizontal::Right;
    default:
        return Horizontal::Left;
    }
}

Vertical verticalOf(FlexAlign a, bool isText)
{
    switch (a) {
    case FlexAlign::LeftCenter:
    case FlexAlign::CenterCenter:
    case FlexAlign::RightCenter:
        return Vertical::Center;
    case FlexAlign::LeftBottom:
    case FlexAlign::CenterBottom:
    case FlexAlign::RightBottom:
        return Vertical::Bottom;
    case FlexAlign::General:
        return isText ? Vertical::Center : Vertical::Top;
    default:
        return Vertical::Top;
    }
}

// The offset of a length placed within a room, by alignment.
int place(int room, int length, Horizontal h)
{
    // A length greater than the room gives a negative offset: 20 centred in 10 starts at -5, so
    // paintCell's clip cuts both ends equally.
    switch (h) {
    case Horizontal::Center: return (room - length) / 2;
    case Horizontal::Right: return room - length;
    default: return 0;
    }
}

int place(int room, int length, Vertical v)
{
    switch (v) {
    case Vertical::Center: return (room - length) / 2;
    case Vertical::Bottom: return room - length;
    default: return 0;
    }
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : TwipsWidget<QWidget>(parent)
{
    // These colours are copied once, so a later palette change does not reach them; only the
    // border colour is read from the palette while painting.
    const QPalette p = palette();
    backColor_ = p.color(QPalette::Base);
    foreColor_ = p.color(QPalette::Text);
    backColorFixed_ = p.color(QPalette::Button);
    backColorBkg_ = p.color(QPalette::Dark);
    backColorSel_ = p.color(QPalette::Highlight);
    foreColorSel_ = p.color(QPalette::HighlightedText);
    gridColor_ = QColor(192, 192, 192);
    // The sizes start at 0, so this copies nothing and creates four default cells. The current
    // cell then becomes the one cell outside the fixed row and column.
    resizeCells(2, 2);
    fixedRows_ = 1;
    fixedCols_ = 1;
    row_ = 1;
    col_ = 1;
}

void FlexGrid::resizeCells(int rows, int cols)
{
    // The cells need a new array because an index depends on the column count: going from 2 to 3
    // columns moves cell (1, 0) from index 2 to index 3.
    std::vector<Cell> cells(static_cast<size_t>(rows * cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<size_t>(r * cols + c)] = cells_[static_cast<size_t>(r * cols_ + c)];
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    colWidths_.resize(static_cast<size_t>(cols), DefaultColWidth);
    rowHeights_.resize(static_cast<size_t>(rows), DefaultRowHeight);
    fixedRows_ = std::min(fixedRows_, rows);
    fixedCols_ = std::min(fixedCols_, cols);
    // Keeps the current cell inside the grid, which current() relies on: with row_ at 4, shrinking
    // to 3 rows gives 2. The cell reached may be a fixed one, and then isSelected is false for it.
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
    update();
}

void FlexGrid::setRows(int rows)
{
    // Sizes below 1 are ignored, so there is always a cell for current() to return.
    if (rows >= 1 && rows != rows_)
        resizeCells(rows, cols_);
}

void FlexGrid::setCols(int cols)
{
    if (cols >= 1 && cols != cols_)
        resizeCells(rows_, cols);
}

void FlexGrid::setFixedRows(int rows)
{
    // The full row count is allowed; every cell is then fixed and no press can select one.
    if (rows < 0 || rows > rows_)
        return;
    fixedRows_ = rows;
    update();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > cols_)
        return;
    fixedCols_ = cols;
    update();
}

void FlexGrid::setGridLines(FlexGridLines lines)
{
    gridLines_ = lines;
    update();
}

void FlexGrid::setSelectionMode(FlexSelectionMode mode)
{
    selectionMode_ = mode;
    update();
}

void FlexGrid::setRowHeightMin(int twips)
{
    rowHeightMin_ = std::max(twips, 0);
    update();
}

int FlexGrid::ColWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidths_[static_cast<size_t>(col)] : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    colWidths_[static_cast<size_t>(col)] = std::max(twips, 0);
    update();
}

int FlexGrid::RowHeight(int row) const
{
    // The minimum is applied on reading and the stored height stays as set: 240 under a minimum of
    // 600 reads as 600, and as 240 again once the minimum is back at 0.
    return row >= 0 && row < rows_ ? std::max(rowHeights_[static_cast<size_t>(row)], rowHeightMin_) : 0;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows_)
        return;
    rowHeights_[static_cast<size_t>(row)] = std::max(twips, 0);
    update();
}

void FlexGrid::setRow(int row)
{
    // Unlike a mouse press, this accepts a fixed row, so headings can be filled through the
    // current cell.
    if (row < 0 || row >= rows_)
        return;
    row_ = row;
    update();
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols_)
        return;
    col_ = col;
    update();
}

const FlexGrid::Cell& FlexGrid::cell(int row, int col) const
{
    // The reference to this shared empty cell stays valid after the return. A reference into
    // cells_ lasts only until the next resize.
    static const Cell none;
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return none;
    return cells_[static_cast<size_t>(row * cols_ + col)];
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    current().picture = picture;
    update();
}

void FlexGrid::setCellPictureAlignment(FlexAlign align)
{
    current().pictureAlign = align;
    update();
}

void FlexGrid::setCellAlignment(FlexAlign align)
{
    current().textAlign = align;
    update();
}

void FlexGrid::setText(const QString& text)
{
    current().text = text;
    update();
}

QRect FlexGrid::contentArea() const
{
    return rect().adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels);
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    const QRect area = contentArea();
    int x = area.left();
    // Each width is converted to pixels before it is added, so a cell starts exactly where its
    // neighbour ends, without rounding gaps. With the 1 pixel border and columns of 64 pixels,
    // column 2 starts at 129.
    for (int c = 0; c < col; ++c)
        x += twips::toPixelsX(ColWidth(c));
    int y = area.top();
    for (int r = 0; r < row; ++r)
        y += twips::toPixelsY(RowHeight(r));
    const QRect r(x, y, twips::toPixelsX(ColWidth(col)), twips::toPixelsY(RowHeight(row)));
    // A cell crossing the edge comes back trimmed, and paintCell aligns its contents within the
    // part that is left.
    return r.intersected(area);
}

bool FlexGrid::cellAt(const QPoint& pixel, int& row, int& col) const
{
    // The outputs are written only on a hit; otherwise the caller's values stay untouched.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (cellRect(r, c).contains(pixel)) {
                row = r;
                col = c;
                return true;
            }
    return false;
}

bool FlexGrid::isSelected(int row, int col) const
{
    if (row < fixedRows_ || col < fixedCols_)
        return false;
    switch (selectionMode_) {
    case FlexSelectionMode::ByRow: return row == row_;
    case FlexSelectionMode::ByColumn: return col == col_;
    default: return row == row_ && col == col_;
    }
}

void FlexGrid::paintCell(QPainter& p, int row, int col, const QRect& r) const
{
    const Cell& c = cell(row, col);
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    const bool selected = isSelected(row, col);
    p.fillRect(r, fixed ? backColorFixed_ : selected ? backColorSel_ : backColor_);
    p.save();
    p.setClipRect(r);
    if (!c.picture.isNull()) {
        // The size in logical pixels is the one that matches the cell: a 200 pixel wide picture
        // with a device pixel ratio of 2 takes up 100.
        const QSize size = c.picture.deviceIndependentSize().toSize();
        const int x = r.left() + place(r.width(), size.width(), horizontalOf(c.pictureAlign));
        const int y = r.top() + place(r.height(), size.height(), verticalOf(c.pictureAlign, false));
        p.drawPixmap(x, y, c.picture);
    }
    if (!c.text.isEmpty()) {
        // The pair must come first in the pattern, or a carriage return with its line feed would
        // count as two breaks and add an empty line.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        const QStringList lines = c.text.split(lineBreak);
        const QFontMetrics metrics(font());
        const QRect room = r.adjusted(TextMarginPixels, 0, -TextMarginPixels, 0);
        const int blockHeight = static_cast<int>(lines.size()) * metrics.lineSpacing();
        // The lines are placed as one block: two lines of 15 in a room of 40 make a block of 30,
        // which starts 5 below the top when centred.
        int y = room.top() + place(room.height(), blockHeight, verticalOf(c.textAlign, true));
        p.setPen(selected ? foreColorSel_ : foreColor_);
        p.setFont(font());
        for (const QString& line : lines) {
            const int x = room.left() + place(room.width(), metrics.horizontalAdvance(line), horizontalOf(c.textAlign));
            // drawText expects the baseline, so the ascent is added to the top of the line.
            p.drawText(x, y + metrics.ascent(), line);
            y += metrics.lineSpacing();
        }
    }
    // Drops the clip, pen and font, so that none of them carries over to the next cell.
    p.restore();
    if (gridLines_ == FlexGridLines::Flat) {
        p.setPen(gridColor_);
        // Only the right and bottom edges are drawn, inside the cell, so neighbours are parted by
        // a single line.
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

void FlexGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), backColorBkg_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const QRect cr = cellRect(r, c);
            if (!cr.isEmpty())
                paintCell(p, r, c, cr);
        }
    p.setPen(palette().color(QPalette::Shadow));
    // An outline drawn with a one pixel pen covers one pixel more than the rectangle's size, hence
    // the -1. It comes last, on top of the cells.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // Cleared before any test, so a press of another button during a left press also cancels the
    // pending click.
    pressedOnCell_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    int row = 0, col = 0;
    if (!cellAt(event->position().toPoint(), row, col) || row < fixedRows_ || col < fixedCols_)
        return;
    row_ = row;
    col_ = col;
    pressedOnCell_ = true;
    update();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The release may be over a different cell: Click still refers to the pressed one, because a
    // release does not change row_ and col_.
    const bool click = pressedOnCell_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedOnCell_ = false;
    if (click)
        Q_EMIT Click();
}

} // namespace qs
