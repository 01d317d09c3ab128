#include "toolkit/CommandButton.h"

namespace qs {

CommandButton::CommandButton(QWidget* parent, const QString& caption)
    : TwipsWidget<QPushButton>(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::setButtonColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace qs
