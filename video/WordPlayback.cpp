/*
 * Shows single handshapes and whole words on the opened video; PlanWordClips picks the frames and
 * PlayWord sends them in order.
 */
#include "core/Global.h"
#include "video/ClipTable.h"
#include "video/VideoDisplay.h"
#include "video/WordClips.h"

namespace qs {

void VideoDisplay::ShowHandshape(const QString& text)
{
    if (text.isEmpty())
        return;
    // Every clip begins on its from-handshape; the clip to "a" exists for each.
    const std::int32_t frame = g_.StartTimes[PlayedHandshape(text[0])][0];
    send(QStringLiteral("seek animation to %1").arg(frame));
    send(QStringLiteral("play animation from %1 to %2 wait").arg(frame).arg(frame + 1));
}

void VideoDisplay::PlayWord(const QString& text)
{
    // Recorded before the length check, so even a text too short to play updates it.
    g_.PlayedSpeed = g_.LettersPerSecond;
    if (text.size() < 2)
        return;
    const WordClips plan = PlanWordClips(g_, text);
    if (plan.firstSeek)
        send(QStringLiteral("seek animation to %1").arg(*plan.firstSeek));
    g_.platform.sleeper->sleepMs(250);
    for (const ClipRange& clip : plan.clips) {
        send(QStringLiteral("seek animation to %1").arg(clip.firstFrame));
        // Sent with each clip because SetSpeed itself sends nothing.
        send(QStringLiteral("set animation speed %1").arg(MciSpeed));
        // "wait" holds the call until the clip ends, so the next seek cannot cut it short.
        send(QStringLiteral("play animation from %1 to %2 wait").arg(clip.firstFrame).arg(clip.lastFrame));
    }
}

} // namespace qs
