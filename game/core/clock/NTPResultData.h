#pragma once

#include <string>

#include "game/core/clock/DateTime.h"

namespace Brimlow::Utils {

/// How a network time query ended.
enum class NTPState : int {
    NoError = 0,
    ErrorInitSocket = 1,
    ErrorInitReceive = 2,
    ErrorInitSend = 3,
    ErrorReceive = 4,
    ErrorReceiveNoData = 5,
    ErrorTimeOut = 6,
};

const char* ToString(NTPState state);

/// The result of a network time query: the server's time, or the device's UTC time when the query failed.
struct NTPResultData {
    NTPState state = NTPState::NoError;
    std::string exception;  ///< what ended the query; empty when nothing went wrong
    DateTime utcNow;
};

}  // namespace Brimlow::Utils
