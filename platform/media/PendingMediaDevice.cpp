#include "platform/SystemServices.h"

namespace qs {
namespace {

// Stands in until the FFmpeg device lands: accepts every command, shows nothing.
class PendingMediaDevice final : public MediaDevice {
public:
    std::uint32_t sendString(const QByteArray&) override { return 0; }
    std::optional<QByteArray> errorString(std::uint32_t) override { return std::nullopt; }
};

} // namespace

std::unique_ptr<MediaDevice> makeRealMediaDevice(WindowHandles&)
{
    return std::make_unique<PendingMediaDevice>();
}

} // namespace qs
