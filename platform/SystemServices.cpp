#include "platform/SystemServices.h"
#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace qs {

void SystemBeeper::beep()
{
    QApplication::beep();
}

void SystemSleeper::sleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void SystemProcessEnd::endProgram()
{
    // Nothing may run after this, not even the destructors of the screens.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace qs
