#pragma once
#include "toolkit/TwipsWidget.h"
#include <QListWidget>

namespace qs {

// A list box of text rows with a top index: the row shown first.
class ListBox : public TwipsWidget<QListWidget> {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    void AddItem(const QString& row) { addItem(row); }
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    int TopIndex() const;
    void setTopIndex(int index);

Q_SIGNALS:
    // The learner or code scrolled the list: its top index changed.
    void Scroll();
};

} // namespace qs
