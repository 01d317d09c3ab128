/*
 * Gives widgets numeric handles and finds them again through two maps.
 */
#include "platform/WindowHandles.h"

namespace qs {

WindowHandles::WindowHandles() : table_(std::make_shared<Table>()) {}

WindowHandle WindowHandles::handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    Table& t = *table_;
    // A new widget may get a dead one's address; the dead one's QPointer is null, so the old
    // number is not reused.
    if (auto it = t.handles.constFind(widget); it != t.handles.constEnd() && t.widgets.value(*it) == widget)
        return *it;
    const WindowHandle handle = t.next;
    t.next += 4;
    t.handles.insert(widget, handle);
    t.widgets.insert(handle, widget);
    return handle;
}

QWidget* WindowHandles::widgetOf(WindowHandle handle) const
{
    return table_->widgets.value(handle).data();
}

} // namespace qs
