#pragma once
#include "toolkit/TwipsWidget.h"
#include <QFrame>

namespace qs {

// A frame: a container whose children are placed relative to it and clipped
// by it.
class Frame : public TwipsWidget<QFrame> {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent) : TwipsWidget<QFrame>(parent) { setFrameShape(QFrame::NoFrame); }
};

} // namespace qs
