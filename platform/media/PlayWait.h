#pragma once
#include "platform/media/PlayClock.h"
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace qs {

// The wait of a play. While it lives, the program's windows keep painting,
// but nothing of theirs runs on the learner's behalf: the learner's input
// (mouse, keys, wheel, touch, shortcuts), the timers of their widgets
// (through which a button pressed by an assistive tool clicks) and their
// deferred deletions are held back, and reach them when the wait ends, in
// the order they came. The one thing let through is a close of a window: a
// close of the video's window ends the wait at once, so that the program
// ends as its close does, however long the play.
class PlayWait final : public QObject {
public:
    // videoWindow: the top-level window the video stands in (may be null);
    // the wait runs by the clock given, which must outlive it.
    PlayWait(QWidget* videoWindow, PlayClock& clock);
    ~PlayWait() override;
    PlayWait(const PlayWait&) = delete;
    PlayWait& operator=(const PlayWait&) = delete;

    // Returns at the moment given, or as soon as the video's window was
    // asked to close; false then, and from then on.
    bool waitUntil(PlayClock::TimePoint until);
    bool closeRequested() const { return closeRequested_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;  // null: a deferred deletion
    };

    QPointer<QWidget> videoWindow_;
    PlayClock& clock_;
    std::vector<Held> held_;
    bool closeRequested_ = false;
};

} // namespace qs
