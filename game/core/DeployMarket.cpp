/*
 * Turns a store value into fixed text.
 */
#include "game/core/DeployMarket.h"

namespace GameFramework {

const char* ToString(DeployMarket market) {
    switch (market) {
        case DeployMarket::GooglePlay:
            return "GooglePlay";
        case DeployMarket::AppleAppStore:
            return "AppleAppStore";
        case DeployMarket::None:
            return "None";
    }
    // Reached only by a value outside the enum, such as a cast 3.
    return "Unknown";
}

}  // namespace GameFramework
