#pragma once

#include "platform/bundles/IBundleResources.h"

namespace Content::Game {

/// The bundle resource stack as the game uses it: assets and scenes by asset path from the content
/// bundles, the manifest they come from and its hand-over.
using IBundleResources = Bundles::IBundleResources;

}  // namespace Content::Game
