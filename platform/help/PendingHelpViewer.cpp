#include "platform/SystemServices.h"

namespace qs {
namespace {

// Stands in until the help viewer lands: ignores every request.
class PendingHelpViewer final : public HelpViewer {
public:
    void htmlHelp(WindowHandle, const QByteArray&, HelpCommand, const QByteArray&) override {}
};

} // namespace

std::unique_ptr<HelpViewer> makeRealHelpViewer(WindowHandles&)
{
    return std::make_unique<PendingHelpViewer>();
}

} // namespace qs
