#pragma once
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace qs {

// A window handle as the platform services see it: a plain number that the
// program hands out for its own widgets (the media device's parent window,
// the help viewer's owner). 0 names no window.
using WindowHandle = std::uint32_t;

class WindowHandles {
public:
    // The handle of a widget, given out at its first request and kept.
    WindowHandle handleOf(QWidget* widget);
    // The widget behind a handle, or null when the handle is unknown or the
    // widget is gone.
    QWidget* widgetOf(WindowHandle handle) const;

private:
    QHash<WindowHandle, QPointer<QWidget>> widgets_;
    QHash<const QWidget*, WindowHandle> handles_;
    WindowHandle next_ = 0x1000;
};

} // namespace qs
