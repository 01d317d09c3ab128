#include "support/Doubles.h"

namespace qs::test {

void ScriptedMessageBoxes::showMessage(const QString& title, const QString& text, MessageIcon icon)
{
    shown.push_back({title, text, icon, false});
    notify();
}

bool ScriptedMessageBoxes::askYesNo(const QString& title, const QString& text)
{
    shown.push_back({title, text, MessageIcon::None, true});
    notify();
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedMessageBoxes::notify()
{
    // A copy: a handler that shows a further box grows the list under a reference.
    if (onShow) {
        const Shown box = shown.back();
        onShow(box);
    }
}

std::uint32_t RecordingMediaDevice::sendString(const QByteArray& command)
{
    commands.push_back(command);
    if (onCommand)
        onCommand(command);
    // One-time results go before the lasting ones and are used up in list order.
    for (int i = 0; i < failOnce.size(); ++i) {
        if (command.startsWith(failOnce[i].first)) {
            const std::uint32_t code = failOnce[i].second;
            failOnce.removeAt(i);
            return code;
        }
    }
    // QMap iterates in key order, so of two matching keys the shorter wins: "play" is found before
    // "play x".
    for (auto it = results.constBegin(); it != results.constEnd(); ++it)
        if (command.startsWith(it.key()))
            return it.value();
    return 0;
}

std::optional<QByteArray> RecordingMediaDevice::errorString(std::uint32_t code)
{
    if (errorTexts.contains(code))
        return errorTexts.value(code);
    return std::nullopt;
}

} // namespace qs::test
