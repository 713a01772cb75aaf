#pragma once

namespace Kestrune::API::UserGameData {

/// Outcome of a game-data server request: the client's own failures below 0, the server's answers from 0.
enum class ResultCode {
    UNKNOWN_ERROR = -999,
    INTERNAL_ERROR = -5,
    SERVER_ERROR = -4,
    RESPONSE_ERROR = -3,
    HTTP_ERROR = -2,
    NETWORK_ERROR = -1,
    SUCCESS = 0,
    EmptyGameData = 1,
    InvalidGameServiceID = 2,
    InvalidGameServiceAuthID = 3,
    InvalidGameServiceAuth = 4,
    InvalidAccount = 5,
    RequestInvalid = 6,
    ConnectionOverflow = 7,
};

/// The code's name ("INTERNAL_ERROR"); "UNKNOWN_ERROR" for a value the enum does not name.
const char* ToString(ResultCode code);

}  // namespace Kestrune::API::UserGameData
