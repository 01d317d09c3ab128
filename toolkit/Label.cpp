/*
 * Sets up a wrapping label and can give it a filled background.
 */
#include "toolkit/Label.h"

namespace qs {

Label::Label(QWidget* parent, const QString& caption) : TwipsWidget<QLabel>(parent)
{
    // Markup in a caption is shown as typed.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(caption);
}

void Label::setOpaqueBackColor(const QColor& colour)
{
    setBackColor(colour);
    setAutoFillBackground(true);
}

} // namespace qs
