/*
 * Collects the device's model, host name and operating system once, at construction, and writes
 * them out as a JSON object.
 */
#include "game/data/DeviceInfo.h"

#include <unistd.h>

#include "platform/engine/SystemInfo.h"

namespace Kestrune::API::UserGameData {
namespace {

std::string DeviceName() {
    // One byte is held back from `gethostname`, so a name cut at 255 characters still ends in a
    // zero.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

}  // namespace

DeviceInfo::DeviceInfo()
    : DeviceModel(Engine::SystemInfo::DeviceModel()),
      DeviceType(DeviceName()),
      OSType(Engine::SystemInfo::OperatingSystem()) {}

nlohmann::ordered_json DeviceInfo::ToJson() const {
    // The ordered type keeps the keys in the order they are set here.
    nlohmann::ordered_json json;
    json["DeviceModel"] = DeviceModel;
    json["DeviceType"] = DeviceType;
    json["OSType"] = OSType;
    return json;
}

}  // namespace Kestrune::API::UserGameData
