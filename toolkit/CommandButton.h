#pragma once
#include "toolkit/TwipsWidget.h"
#include <QPushButton>

namespace qs {

// A push button in the graphical style: a flat face in its background colour
// inside a raised 3D edge of the palette's light and dark colours, sunken
// while it is held down, a dotted focus mark while it has the focus and an
// engraved grey caption while it is disabled. The caption is centred and
// wraps at blanks; it may mark its access key with "&" ("&Play"). Click is
// Qt's clicked().
class CommandButton : public TwipsWidget<QPushButton> {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // The graphical style's background colour.
    void setButtonColor(const QColor& colour);
    QColor buttonColor() const { return palette().color(QPalette::Button); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qs
