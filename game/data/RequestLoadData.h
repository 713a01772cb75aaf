#pragma once

#include <cstdint>
#include <string>

#include "game/data/DeviceInfo.h"

namespace Kestrune::API::UserGameData {

/// The body of a load request; its JSON keys are the field names, in this order.
class RequestLoadData {
public:
    /// The service id, the device identifier, the device description and the key id.
    RequestLoadData();

    /// The JSON text of the record (it carries the account password: never log it).
    std::string ToJson() const;

    std::string GameServiceId;
    std::string AppUUID;
    std::string Email;
    std::string Password;
    std::string Key;
    std::int32_t KeyID = 0;
    UserGameData::DeviceInfo DeviceInfo;
};

}  // namespace Kestrune::API::UserGameData
