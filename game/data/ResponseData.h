#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/ResultCode.h"
#include "platform/base/Result.h"

namespace Kestrune::API::UserGameData {

/// The answer of a game-data request: the server's, or one the client makes for its own failures.
class ResponseData {
public:
    static constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;

    static ResponseData CreateErrorData(ResultCode myErrorCode, std::string myDescription,
                                        std::string myGameData);
    /// The server's JSON answer: an object with a whole-number "ResultCode" and optional texts "Description"
    /// and "GameData". Anything else (no JSON, no code, a value of the wrong type) is refused.
    static Base::Result<ResponseData> Parse(std::string_view text);

    UserGameData::ResultCode ResultCode = UserGameData::ResultCode::SUCCESS;
    std::string Description;
    std::string GameData;
};

}  // namespace Kestrune::API::UserGameData
