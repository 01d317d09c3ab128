// handgen: renders the signing hand. Writes the pictures of the screens into
// <program folder>/resources and the letter video into <program
// folder>/animation.avi.
#include "Animation.h"
#include "AppIcons.h"
#include "ContactSheet.h"
#include "TransitionSheet.h"
#include "PictureFiles.h"
#include "QtImage.h"
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

// One line on the terminal, rewritten in place: frames done and time left.
void showProgress(const QElapsedTimer& clock, int done, int total)
{
    // The estimate assumes the remaining frames take as long on average as those done: 100 of 400
    // after 50 s leaves 50 * 300 / 100 = 150 s. Before the first frame there is no average, and 0
    // avoids dividing by zero.
    const double seconds = clock.elapsed() / 1000.0;
    const double left = done > 0 ? seconds * (total - done) / done : 0;
    // The carriage return goes back to the start of the line, and the trailing spaces cover the
    // remains of a slightly longer previous text.
    std::fprintf(stderr, "\rhandgen: frame %d of %d, %.0f s gone, about %.0f s left   ", done, total, seconds, left);
    if (done == total)
        std::fprintf(stderr, "\n");
    // Until the last frame the text has no newline, so it is flushed explicitly to appear at once.
    std::fflush(stderr);
}

} // namespace

// Each output has its own option, and one run can combine several; they are made in the order of
// the blocks below. A failure throws, which skips the outputs still to come and ends with exit
// code 1, while files already written stay. Without any output option nothing is written and the
// result is 0.
int main(int argc, char* argv[])
{
    // Text is drawn with Qt's fonts, which need a platform but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    // No event loop is started; the object only has to exist while the code below draws.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the signing hand's video and pictures."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Program folder to write into."),
                                 QStringLiteral("folder"));
    const QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("Write the pictures."));
    const QCommandLineOption video(QStringLiteral("video"), QStringLiteral("Write animation.avi."));
    const QCommandLineOption draft(QStringLiteral("draft"),
                                   QStringLiteral("Make a draft video: right layout, no in-between frames."));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Rendering threads."),
                                     QStringLiteral("count"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"),
                                   QStringLiteral("Write a contact sheet of all handshapes (PNG)."),
                                   QStringLiteral("file"));
    const QCommandLineOption still(QStringLiteral("frame"),
                                   QStringLiteral("Write frames of the clip set as PNG files (frame,frame,...)."),
                                   QStringLiteral("frames"));
    const QCommandLineOption strips(QStringLiteral("transitions"),
                                    QStringLiteral("Write frame strips of the clips to review first (PNG)."),
                                    QStringLiteral("file"));
    const QCommandLineOption appIcons(QStringLiteral("app-icons"),
                                      QStringLiteral("Write the program's desktop icons into an icon theme folder."),
                                      QStringLiteral("folder"));
    parser.addOptions({out, pictures, video, draft, threads, sheet, strips, still, appIcons});
    // Ends the program itself after --help or an unknown option, so the code below runs only with
    // options that were recognised.
    parser.process(app);

    try {
        // The sheet is rendered only when asked for, because && stops at an unset option.
        // QImage::save takes the format from the file name's suffix and reports failure as false,
        // which is turned into an exception here.
        if (parser.isSet(sheet) && !handgen::contactSheet().save(parser.value(sheet)))
            throw std::runtime_error("cannot write " + parser.value(sheet).toStdString());
        if (parser.isSet(strips) && !handgen::transitionSheet().save(parser.value(strips)))
            throw std::runtime_error("cannot write " + parser.value(strips).toStdString());
        if (parser.isSet(appIcons))
            handgen::writeAppIcons(parser.value(appIcons).toStdString());
        if (parser.isSet(still)) {
            for (const QString& n : parser.value(still).split(QLatin1Char(','))) {
                // Padded to five digits, so that names sort in frame order: "7,120" writes
                // frame_00007.png and frame_00120.png, both in the current folder.
                const QString file = QStringLiteral("frame_%1.png").arg(n.toInt(), 5, 10, QLatin1Char('0'));
                if (!handgen::toQImage(handgen::renderSetFrame(n.toInt())).save(file))
                    throw std::runtime_error("cannot write " + file.toStdString());
            }
        }
        if (parser.isSet(pictures) || parser.isSet(video)) {
            // Checked only here because the outputs above take their own paths or use the current
            // folder.
            if (!parser.isSet(out))
                throw std::runtime_error("--out is required");
            const QString folder = parser.value(out);
            if (parser.isSet(pictures)) {
                const QString resources = folder + QStringLiteral("/resources");
                // Creates missing parent folders too, and an existing folder is no error.
                QDir().mkpath(resources);
                handgen::writePictureFiles(resources.toStdString());
            }
            if (parser.isSet(video)) {
                QDir().mkpath(folder);
                handgen::AnimationOptions options;
                options.draft = parser.isSet(draft);
                // hardware_concurrency may return 0 when the count is unknown; max turns that into
                // one thread.
                options.threads = parser.isSet(threads) ? parser.value(threads).toInt()
                                                        : int(std::max(1u, std::thread::hardware_concurrency()));
                QElapsedTimer clock;
                clock.start();
                // The clock is captured by reference and outlives the writeAnimation call, since
                // both stand in this block. It is started before the call, so the time shown
                // includes any preparation before the first frame.
                options.progress = [&clock](int done, int total) { showProgress(clock, done, total); };
                handgen::writeAnimation((folder + QStringLiteral("/animation.avi")).toStdString(), options);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "handgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
