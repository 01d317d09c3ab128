#include "platform/media/PlayWait.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qs {
namespace {

// What the wait does with an event that reaches the program's windows.
enum class Handling {
    Pass,   // painting, layout and the like: nothing of the screens runs on it
    Hold,   // a copy reaches the receiver when the wait ends
    Rearm,  // dropped: a timer comes again by itself, after the wait
    Defer,  // a deferred deletion, asked for again when the wait ends
    Drop,   // would act now or never (a drag, a tool tip): the learner repeats it
};

// The learner's own input, held in the order it came.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
        return true;
    default:
        return false;
    }
}

// What keeps a widget drawn and laid out, or tells it of a change made to
// it; none of it is the learner acting.
bool keepsWidgetsDrawn(QEvent::Type type)
{
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
    case QEvent::WinIdChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ShowWindowRequest:
    case QEvent::Create:
    case QEvent::Destroy:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::LayoutRequest:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::ParentChange:
    case QEvent::ParentAboutToChange:
    case QEvent::ThreadChange:
    case QEvent::Style:
    case QEvent::StyleChange:
    case QEvent::StyleAnimationUpdate:
    case QEvent::ThemeChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationLayoutDirectionChange:
    case QEvent::ApplicationWindowIconChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::IconTextChange:
    case QEvent::ModifiedChange:
    case QEvent::ReadOnlyChange:
    case QEvent::MouseTrackingChange:
    case QEvent::TabletTrackingChange:
    case QEvent::CursorChange:
    case QEvent::ToolTipChange:
    case QEvent::ContentsRectChange:
    case QEvent::AcceptDropsChange:
    case QEvent::ZOrderChange:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
    case QEvent::WindowChangeInternal:
    case QEvent::WindowAboutToChangeInternal:
    case QEvent::ScreenChangeInternal:
    case QEvent::OrientationChange:
    case QEvent::PlatformPanel:
    case QEvent::EmbeddingControl:
    case QEvent::DynamicPropertyChange:
    case QEvent::KeyboardLayoutChange:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
    case QEvent::GrabMouse:
    case QEvent::UngrabMouse:
    case QEvent::GrabKeyboard:
    case QEvent::UngrabKeyboard:
    // Focus follows the windows' activation; the widgets only take note.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    // Questions the system asks of a widget, which it answers at once.
    case QEvent::ShortcutOverride:
    case QEvent::InputMethodQuery:
    // A queued call cannot be held back without being lost, and the screens
    // queue none of their own: what comes is the widgets' own work.
    case QEvent::MetaCall:
        return true;
    default:
        return false;
    }
}

// Whether the object is a window, a widget or something a widget owns (a
// timer, an action): the program's windows, which the wait holds still.
bool ofTheWindows(const QObject* object)
{
    if (object->isWidgetType() || object->isWindowType())
        return true;
    for (const QObject* owner = object->parent(); owner; owner = owner->parent())
        if (owner->isWidgetType())
            return true;
    return false;
}

Handling handlingOf(const QObject* receiver, const QEvent* event)
{
    if (!ofTheWindows(receiver))
        return Handling::Pass;
    const QEvent::Type type = event->type();
    if (type == QEvent::Close)
        return Handling::Pass;
    if (isInput(type))
        return Handling::Hold;
    // The window objects beneath the widgets hand input on to them; all else
    // they get (exposure, their update timer) only draws.
    if (receiver->isWindowType())
        return Handling::Pass;
    if (keepsWidgetsDrawn(type))
        return Handling::Pass;
    if (type == QEvent::Timer || type == QEvent::ZeroTimerEvent)
        return Handling::Rearm;
    if (type == QEvent::DeferredDelete)
        return Handling::Defer;
    return Handling::Drop;
}

} // namespace

PlayWait::PlayWait(QWidget* videoWindow, PlayClock& clock) : videoWindow_(videoWindow), clock_(clock)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

PlayWait::~PlayWait()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // Posted in the order they came; an outer wait holds them again.
    for (Held& held : held_) {
        if (!held.receiver)
            continue;
        if (held.event)
            QCoreApplication::postEvent(held.receiver, held.event.release());
        else
            held.receiver->deleteLater();
    }
}

bool PlayWait::waitUntil(PlayClock::TimePoint until)
{
    using namespace std::chrono_literals;
    // Short naps, so that a repaint waits at most one of them, and a last
    // nap that ends on the moment itself rather than a timer's millisecond.
    constexpr auto nap = 3ms;
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (closeRequested_)
            return false;
        const PlayClock::TimePoint now = clock_.now();
        if (now >= until)
            return true;
        clock_.sleepUntil(std::min(until, now + nap));
    }
}

bool PlayWait::eventFilter(QObject* receiver, QEvent* event)
{
    switch (handlingOf(receiver, event)) {
    case Handling::Pass:
        if (event->type() == QEvent::Close && videoWindow_ && receiver == videoWindow_.data())
            closeRequested_ = true;
        return false;
    case Handling::Hold:
        // A run of moves over one receiver comes to its last.
        if (event->type() == QEvent::MouseMove && !held_.empty() && held_.back().receiver == receiver
            && held_.back().event && held_.back().event->type() == QEvent::MouseMove)
            held_.back().event.reset(event->clone());
        else
            held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    case Handling::Defer:
        held_.push_back({receiver, nullptr});
        return true;
    case Handling::Rearm:
    case Handling::Drop:
        return true;
    }
    return false;
}

} // namespace qs
