#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"

namespace Engine {

class AssetSource;

/// One page picture with named sprites on it, loaded as an asset from any source (the application's
/// resources or a content bundle).
///
/// File layout: the atlas file is JSON, {"version": 1, "page": "Name.png", "sprites": [sprite...]}, with the
/// page a PNG file beside it (a path below the atlas file's folder). A sprite is
/// {"name": text, "rect": [x, y, width, height], "border": {"left", "bottom", "right", "top"}}: the rect in
/// whole page pixels from the page's top-left corner (as the PNG stores its rows), inside the page; the
/// border, optional, in pixels inward from each edge, the left and right (bottom and top) parts together no
/// wider (higher) than the rect. Names are unique and not empty.
///
/// A sprite handle keeps its atlas alive, so an atlas stays cached while any of its sprites is shown.
class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
public:
    static constexpr std::string_view Extension = ".spriteatlas";
    static constexpr int Version = 1;

    // Asset protocol (see Assets): an atlas path names its file; without the extension it is added.
    static std::string FileFor(std::string_view path);
    static std::shared_ptr<SpriteAtlas> Decode(std::span<const std::uint8_t> bytes,
                                               const std::shared_ptr<AssetSource>& source,
                                               const std::string& file, std::string& error);

    /// The atlas file that was read.
    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Texture2D>& Texture() const { return texture_; }
    /// The sprite of that name, or null when the atlas has none.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    int GetSpriteCount() const { return static_cast<int>(sprites_.size()); }
    /// Every sprite, in file order.
    std::vector<std::shared_ptr<const Sprite>> GetSprites() const;

private:
    std::shared_ptr<const Sprite> Handle(std::size_t index) const;

    std::string name_;
    std::shared_ptr<const Texture2D> texture_;
    std::vector<Sprite> sprites_;  // not resized once decoded: handles point into it
    std::map<std::string, std::size_t, std::less<>> byName_;
};

}  // namespace Engine
