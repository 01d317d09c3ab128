/*
 * Adapts a list widget to scrolling by top index: in per-item mode the vertical scroll bar's value
 * counts rows, so it serves as the index directly.
 */
#include "toolkit/ListBox.h"
#include <QScrollBar>

namespace qs {

ListBox::ListBox(QWidget* parent) : TwipsWidget<QListWidget>(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT Scroll(); });
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

int ListBox::TopIndex() const
{
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int index)
{
    // The scroll bar limits the value to its own range.
    verticalScrollBar()->setValue(index);
}

} // namespace qs
