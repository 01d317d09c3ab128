#pragma once
#include "platform/Beeper.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessEnd.h"
#include "platform/Sleeper.h"
#include "platform/help/HelpViewer.h"
#include "platform/media/MediaDevice.h"
#include <QByteArrayList>
#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace qs::test {

// Every box shown, in order; Yes/No questions take their answers from a
// script (Yes when the script is empty).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString title;
        QString text;
        MessageIcon icon;
        bool yesNo;
    };
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text) override;

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::function<void(const Shown&)> onShow;  // runs while the box is "open"

private:
    void notify();
};

class BeepCounter final : public Beeper {
public:
    void beep() override { ++count; if (onBeep) onBeep(); }
    int count = 0;
    std::function<void()> onBeep;
};

class RecordingSleeper final : public Sleeper {
public:
    void sleepMs(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        if (onSleep)
            onSleep(milliseconds);
    }
    std::vector<int> pauses;
    std::function<void(int)> onSleep;  // runs while the pause lasts
};

// Records the end of the program instead of ending the test run.
class ObservedProcessEnd final : public ProcessEnd {
public:
    void endProgram() override { ++ends; if (onEnd) onEnd(); }
    int ends = 0;
    std::function<void()> onEnd;
};

// Records every command; answers with scripted results (0 by default).
class RecordingMediaDevice final : public MediaDevice {
public:
    std::uint32_t sendString(const QByteArray& command) override;
    std::optional<QByteArray> errorString(std::uint32_t code) override;

    QByteArrayList commands;
    // Result for the first command that starts with the key (case-sensitive);
    // a result is used once when listed in failOnce, always when in results.
    QMap<QByteArray, std::uint32_t> results;
    QList<QPair<QByteArray, std::uint32_t>> failOnce;
    QMap<std::uint32_t, QByteArray> errorTexts;
    std::function<void(const QByteArray&)> onCommand;
};

class RecordingHelpViewer final : public HelpViewer {
public:
    struct Call {
        WindowHandle owner;
        QByteArray file;
        HelpCommand command;
        QByteArray data;
    };
    void htmlHelp(WindowHandle owner, const QByteArray& file, HelpCommand command, const QByteArray& data) override
    {
        calls.push_back({owner, file, command, data});
    }
    std::vector<Call> calls;
};

} // namespace qs::test
