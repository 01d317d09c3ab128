/*
 * Implements one page of the shared host window. Showing and hiding go through the host, which
 * tracks the current page, while position and title calls act on the host window and not on this
 * widget.
 */
#include "toolkit/Screen.h"
#include "toolkit/Colors.h"
#include "toolkit/ScreenHost.h"
#include "toolkit/Twips.h"

namespace qs {

Screen::Screen(ScreenHost& host, const QString& caption)
    : QWidget(host.pageArea()), host_(host), caption_(caption)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::screenBlue());
    setPalette(p);
    setAutoFillBackground(true);
    setGeometry(0, 0, twips::toPixelsX(twips::ScreenWidth), twips::toPixelsY(twips::ScreenHeight));
    // Qt shows a child together with its parent unless it was hidden explicitly.
    QWidget::hide();
}

void Screen::setCaption(const QString& caption)
{
    caption_ = caption;
    // For any other screen the caption is only stored; ScreenHost::present applies it at the next
    // showing.
    if (host_.current() == this)
        host_.setWindowTitle(caption);
}

// Read and written as the window's outer position (with its frame), the
// coordinates move() takes, so that setting what was read moves nothing.
int Screen::Top() const
{
    return host_.y() * twips::perPixelY();
}

int Screen::Left() const
{
    return host_.x() * twips::perPixelX();
}

void Screen::setTop(int twips)
{
    const int y = twips::toPixelsY(twips);
    if (host_.y() != y)
        host_.move(host_.x(), y);
}

void Screen::setLeft(int twips)
{
    const int x = twips::toPixelsX(twips);
    if (host_.x() != x)
        host_.move(x, host_.y());
}

void Screen::Show()
{
    // Must come first, so that Form_Activate already finds this screen current.
    host_.present(this);
    Form_Activate();
}

void Screen::Hide()
{
    host_.withdraw(this);
}

bool Screen::isShownScreen() const
{
    return host_.current() == this && !isHidden();
}

void Screen::Refresh()
{
    repaint();
}

} // namespace qs
