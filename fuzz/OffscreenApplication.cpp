#include "fuzz/OffscreenApplication.h"
#include <QApplication>

namespace qs::fuzz {

void startOffscreenApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at the end of the process Qt's own statics go before
    // this one would, and the application's destructor needs them.
    static const QApplication* const app = new QApplication(argc, argv);
    (void)app;
}

} // namespace qs::fuzz
