#pragma once
#include "toolkit/TwipsWidget.h"
#include <QLabel>

namespace qs {

// A text label. Its background is transparent (the screen's colour shows)
// unless a back colour is set; long captions wrap as the label's width allows.
class Label : public TwipsWidget<QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setOpaqueBackColor(const QColor& colour);
};

} // namespace qs
