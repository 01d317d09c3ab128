/*
 * Opens the letter video in a child window and keeps its playback speed, talking to the media
 * device in text commands. OpenVideo closes a video that is already open, then makes up to two
 * attempts, each a sequence of steps that stops at the first failure. SetSpeed only stores the
 * speed and updates the label, so the device learns of it from a later command that carries
 * MciSpeed. The clip table must be filled first, because both the speed calculation and the final
 * seek read it.
 */
#include "video/VideoDisplay.h"
#include "core/Global.h"
#include "toolkit/Screen.h"
#include "video/ClipTable.h"
#include "video/SpeedModel.h"
#include <exception>
#include <limits>

namespace qs {
namespace {

const QString kTitle = QStringLiteral("Quellspan");
constexpr std::uint32_t kChildWindowStyle = 1073741824;  // 0x40000000
constexpr int kOpenAttempts = 2;

QString number(long long value)
{
    return QString::number(value);
}

// Strips blanks only, so tabs and line breaks stay. In a text of nothing but blanks, begin meets
// end and the result is empty.
QString trimBlanks(QString text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

void VideoDisplay::InitVideoSpeed()
{
    MciSpeed = 1000;
}

void VideoDisplay::SetSpeed(std::int16_t min, std::int16_t max, std::int16_t value)
{
    MciSpeed = MciSpeedForPosition(min, max, value);
    // Divides by FramesPerLetter, which must not be zero. With 15 frames per letter and speed 1500
    // the rate is 30 / 15 * 1.5 = 3.
    g_.LettersPerSecond = LettersPerSecondAt(g_.FramesPerLetter, MciSpeed);
    if (g_.screens.setLettersPerSecondText)
        g_.screens.setLettersPerSecondText(SpeedLabelText(g_.LettersPerSecond));
}

void VideoDisplay::OpenVideo(Screen& parent, const QString& path, std::int16_t x, std::int16_t y)
{
    // A failed close uses up no attempt.
    if (g_.VideoIsOpen)
        runOpenStep(QStringLiteral("0"), QStringLiteral("close animation"));

    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // A second attempt opens again without closing first, also when the
        // first one got as far as opening the device.
        if (openAttempt(parent, path, x, y))
            return;
    }
    g_.platform.messages->showMessage(kTitle, QStringLiteral("Problems with video drivers.  Contact User Support"),
                                      MessageIcon::None);
    g_.platform.processEnd->endProgram();
}

bool VideoDisplay::openAttempt(Screen& parent, const QString& path, std::int16_t x, std::int16_t y)
{
    const WindowHandle handle = g_.platform.windows.handleOf(&parent);
    // The quotes keep a path with blanks in one piece.
    const QString open = QStringLiteral("open \"") + path + QStringLiteral("\" Type mpegVideo Alias animation parent ")
                         + number(handle) + QStringLiteral(" Style ") + number(kChildWindowStyle);
    if (!runOpenStep(QStringLiteral("1"), open))
        return false;
    // Set before the remaining steps run: if one of them fails, the device is still open, and the
    // next OpenVideo call knows to close it.
    g_.VideoIsOpen = true;

    // The time format must come before the seek, whose number counts frames. The seek goes to the
    // start of the clip from rest to "a", which begins on the rest hand. The codes serve only to
    // label the error box.
    const QString steps[][2] = {
        {QStringLiteral("1"), QStringLiteral("put animation window at ") + number(x) + u' ' + number(y)
                                  + QStringLiteral(" 640 480")},
        {QStringLiteral("2"), QStringLiteral("set animation time format frames")},
        {QStringLiteral("4"), QStringLiteral("set animation speed ") + number(MciSpeed)},
        {QStringLiteral("5"),
         QStringLiteral("seek animation to ") + number(g_.StartTimes[RestHandshape][0])},
    };
    for (const auto& [code, command] : steps)
        if (!runOpenStep(code, command))
            return false;
    return true;
}

bool VideoDisplay::runOpenStep(const QString& stepCode, const QString& command)
{
    std::uint32_t result;
    try {
        result = g_.platform.media->sendString(command.toLocal8Bit());
    } catch (const std::exception&) {
        // An exception leaves no error code to look up, so the step fails without a box.
        return false;
    }
    if (result == 0)
        return true;
    // The code is kept as a 16-bit signed number: the device's 32 bits read
    // as a signed number (all bits set is -1), which must lie within 16 bits.
    // One that does not fit fails the step without a box.
    const auto code = static_cast<std::int32_t>(result);
    // A code of 40000, for example, exceeds 32767 and shows nothing, yet the step still fails.
    if (code >= std::numeric_limits<std::int16_t>::min() && code <= std::numeric_limits<std::int16_t>::max())
        ShowMciError(stepCode, command, result);
    return false;
}

void VideoDisplay::ShowMciError(const QString& stepCode, const QString& command, std::uint32_t errorCode)
{
    const std::optional<QByteArray> text = g_.platform.media->errorString(errorCode);
    const QString description = text ? trimBlanks(QString::fromLocal8Bit(*text)) : QStringLiteral("No Message from mci");
    // The step code stands directly before the command, as in "2set animation time format frames".
    g_.platform.messages->showMessage(QStringLiteral("contact Technical support"),
                                      description + QStringLiteral("\r\nCaused by: ") + stepCode + command,
                                      MessageIcon::None);
}

void VideoDisplay::send(const QString& command)
{
    g_.platform.media->sendString(command.toLocal8Bit());
}

} // namespace qs
