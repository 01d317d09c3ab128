// handgen: renders the signing hand. Writes the pictures of the screens into
// <program folder>/resources and the letter video into <program
// folder>/animation.avi.
#include "ContactSheet.h"
#include "PictureFiles.h"
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    // Text is drawn with Qt's fonts, which need a platform but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the signing hand's video and pictures."));
    parser.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Program folder to write into."), QStringLiteral("folder"));
    QCommandLineOption noVideo(QStringLiteral("no-video"), QStringLiteral("Write the pictures only."));
    QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("Write a contact sheet of all handshapes (PNG) and stop."), QStringLiteral("file"));
    parser.addOptions({out, noVideo, sheet});
    parser.process(app);
    if (parser.isSet(sheet)) {
        if (!handgen::contactSheet().save(parser.value(sheet))) {
            std::fprintf(stderr, "handgen: cannot write %s\n", qPrintable(parser.value(sheet)));
            return 1;
        }
        return 0;
    }
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "handgen: --out is required\n");
        return 2;
    }

    try {
        const QString folder = parser.value(out);
        const QString resources = folder + QStringLiteral("/resources");
        QDir().mkpath(resources);
        handgen::writePictureFiles(resources.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "handgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
