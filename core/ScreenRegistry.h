#pragma once
#include "core/ScreenId.h"
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace qs {

class Screen;
class ScreenHost;

// Knows how to make each screen and holds the one instance of each once it
// exists. A screen is created at its first touch, and its load handler runs
// then, nested in whatever touched it.
//
// The parts of the program below the screens never include a screen's
// header. Where they must reach a screen, they go through the hooks below,
// which the screens fill in when they register.
class ScreenRegistry {
public:
    using Factory = std::function<Screen*(ScreenHost&)>;

    explicit ScreenRegistry(ScreenHost& host) : host_(host) {}

    void setFactory(ScreenId id, Factory factory);

    // The screen, created (and its Form_Load run) if this is its first touch.
    Screen& touch(ScreenId id);
    // The screen if it exists already, otherwise null; creates nothing.
    Screen* existing(ScreenId id) const;
    bool exists(ScreenId id) const { return existing(id) != nullptr; }
    ScreenId idOf(const Screen* screen) const;

    template <class T>
    T& get(ScreenId id) { return static_cast<T&>(touch(id)); }

    ScreenHost& host() const { return host_; }

    // Empties the results page's two lists (touching the page).
    std::function<void()> clearResultsLists;
    // Hands the drill's scores over to the results page (touching it): its
    // Back button takes the caption and shows, or hides when there is none;
    // then the page fills itself from the shared state.
    std::function<void(const std::optional<QString>& backCaption)> fillResultsPage;
    // Writes the drill screen's speed label (touching the drill screen).
    std::function<void(const QString&)> setLettersPerSecondText;

private:
    ScreenHost& host_;
    std::map<ScreenId, Factory> factories_;
    std::map<ScreenId, Screen*> screens_;  // owned by the host window
};

} // namespace qs
