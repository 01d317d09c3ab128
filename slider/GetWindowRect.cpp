/*
 * Finds where a widget stands on the screen.
 */
#include "slider/GetWindowRect.h"
#include <QWidget>

namespace qs {

bool GetWindowRect(const QWidget* window, PixelRect& rect)
{
    if (!window)
        return false;
    const QRect r = window->isWindow() ? window->frameGeometry()
                                       : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // QRect::right() is left + width - 1, so the outer edges are summed here instead.
    rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return true;
}

} // namespace qs
