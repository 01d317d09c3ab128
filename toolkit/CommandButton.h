#pragma once
#include "toolkit/TwipsWidget.h"
#include <QPushButton>

namespace qs {

// A push button in the graphical style: its background colour shows. A
// caption may mark its access key with "&" ("&Play"). Click is Qt's clicked().
class CommandButton : public TwipsWidget<QPushButton> {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // The graphical style's background colour.
    void setButtonColor(const QColor& colour);
    QColor buttonColor() const { return palette().color(QPalette::Button); }
};

} // namespace qs
