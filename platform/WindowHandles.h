#pragma once
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace qs {

// A window handle as the platform services see it: a plain number that the
// program hands out for its own widgets (the media device's parent window,
// the help viewer's owner). 0 names no window.
using WindowHandle = std::uint32_t;

// Copies share one table (a move copies too), so a service may keep its own
// copy while the Platform that made it is moved into the Program.
class WindowHandles {
public:
    WindowHandles();
    WindowHandles(const WindowHandles&) = default;
    WindowHandles& operator=(const WindowHandles&) = default;

    // The handle of a widget, given out at its first request and kept.
    WindowHandle handleOf(QWidget* widget);
    // The widget behind a handle, or null when the handle is unknown or the
    // widget is gone.
    QWidget* widgetOf(WindowHandle handle) const;

private:
    struct Table {
        QHash<WindowHandle, QPointer<QWidget>> widgets;
        QHash<const QWidget*, WindowHandle> handles;
        WindowHandle next = 0x1000;
    };
    std::shared_ptr<Table> table_;
};

} // namespace qs
