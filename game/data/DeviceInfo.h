#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Kestrune::API::UserGameData {

/// What a game-data request says about the device.
class DeviceInfo {
public:
    /// Filled from the device: its model, its name and its operating system.
    DeviceInfo();

    nlohmann::ordered_json ToJson() const;

    std::string DeviceModel;
    std::string DeviceType;
    std::string OSType;
};

}  // namespace Kestrune::API::UserGameData
