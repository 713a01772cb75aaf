#pragma once

#include <memory>
#include <string_view>

#include "game/data/TableAssetSource.h"

namespace Patch {

/// The table files as the table manager reads them in the running game: data assets of the table bundle,
/// loaded through the game client's bundle resource stack. Ready once the engine's bundle cache is.
class BundleTableAssetSource : public Content::TableAssetSource {
public:
    bool IsReady() const override;
    std::shared_ptr<Content::TableAssetRequest> LoadAsync(std::string_view path) override;
};

}  // namespace Patch
