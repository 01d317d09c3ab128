#include "platform/WindowHandles.h"

namespace qs {

WindowHandle WindowHandles::handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    if (auto it = handles_.constFind(widget); it != handles_.constEnd() && widgets_.value(*it) == widget)
        return *it;
    const WindowHandle handle = next_;
    next_ += 4;
    handles_.insert(widget, handle);
    widgets_.insert(handle, widget);
    return handle;
}

QWidget* WindowHandles::widgetOf(WindowHandle handle) const
{
    return widgets_.value(handle).data();
}

} // namespace qs
