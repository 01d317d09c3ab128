#include "platform/Platform.h"
#include "screens/Program.h"
#include "toolkit/Fonts.h"
#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qs::fonts::installSubstitutes();

    // Every file the program reads lies in its own folder, beside the executable.
    qs::Program program(qs::Platform::real(), QCoreApplication::applicationDirPath());
    program.start();
    return QApplication::exec();
}
