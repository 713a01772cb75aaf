#pragma once

namespace GameFramework {

/// The store a build targets.
enum class DeployMarket { GooglePlay = 0, AppleAppStore = 1, None = 2 };

/// The value's name ("GooglePlay").
const char* ToString(DeployMarket market);

}  // namespace GameFramework
