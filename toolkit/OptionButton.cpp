#include "toolkit/OptionButton.h"

namespace qs {

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : TwipsWidget<QRadioButton>(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Q_EMIT Click();
    });
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::setValue(bool selected)
{
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its selected button; step out of
    // the group for the moment it takes.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

} // namespace qs
