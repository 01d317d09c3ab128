#include "core/ScreenRegistry.h"
#include "toolkit/Screen.h"
#include <stdexcept>

namespace qs {

void ScreenRegistry::setFactory(ScreenId id, Factory factory)
{
    factories_[id] = std::move(factory);
}

Screen& ScreenRegistry::touch(ScreenId id)
{
    if (Screen* s = existing(id))
        return *s;
    const auto f = factories_.find(id);
    if (f == factories_.end() || !f->second)
        throw std::logic_error("no screen is registered under this reference");
    Screen* screen = f->second(host_);
    // Registered before its load handler runs, so that the handler (and
    // anything it calls) finds the screen instead of creating it again.
    screens_[id] = screen;
    screen->Form_Load();
    return *screen;
}

Screen* ScreenRegistry::existing(ScreenId id) const
{
    const auto it = screens_.find(id);
    return it == screens_.end() ? nullptr : it->second;
}

ScreenId ScreenRegistry::idOf(const Screen* screen) const
{
    for (const auto& [id, s] : screens_)
        if (s == screen)
            return id;
    return ScreenId::None;
}

} // namespace qs
