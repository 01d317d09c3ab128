#include "toolkit/ScreenHost.h"
#include "toolkit/Resources.h"
#include "toolkit/Screen.h"
#include "toolkit/Twips.h"
#include <QCloseEvent>
#include <QIcon>

namespace qs {

ScreenHost::ScreenHost() : QWidget(nullptr)
{
    setFixedSize(twips::toPixelsX(twips::ScreenWidth), twips::toPixelsY(twips::ScreenHeight));
    setWindowIcon(QIcon(resources::path(QStringLiteral("window.ico"))));
}

void ScreenHost::present(Screen* screen)
{
    current_ = screen;
    setWindowTitle(screen->Caption());
    screen->QWidget::show();
    screen->raise();
    if (isHidden())
        QWidget::show();
    raise();
    activateWindow();
}

void ScreenHost::withdraw(Screen* screen)
{
    screen->QWidget::hide();
    if (current_ == screen)
        current_ = nullptr;
}

void ScreenHost::closeEvent(QCloseEvent* event)
{
    // The program ends through the screen's unload handler, not by closing
    // the window: when that handler returns (as it does under test), the
    // window stays.
    event->ignore();
    if (current_)
        current_->Form_Unload();
}

} // namespace qs
