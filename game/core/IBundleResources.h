#pragma once

#include "platform/mvvm/IResources.h"

namespace Content::Game {

/// The bundle resource stack as the game uses it: scenes (and assets) loaded from the content bundles.
/// The bundle work adds its path parser, bundle manifest and asset loads here.
class IBundleResources : public Mvvm::IResources {};

}  // namespace Content::Game
