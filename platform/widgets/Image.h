#pragma once

#include <memory>

#include "platform/engine/Sprite.h"
#include "platform/widgets/Graphic.h"

namespace Widgets {

/// How an image lays its sprite over its rect.
enum class ImageType {
    Simple,  ///< the whole sprite stretched over the rect
    Sliced,  ///< the sprite's border kept at its size, the middle stretched (panels, buttons)
};

/// A rect showing a sprite of an atlas tinted by its colour, or filled with its colour when it has none.
class Image : public Graphic {
public:
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;

    const SpriteHandle& GetSprite() const { return sprite_; }
    void SetSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
    ImageType GetType() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    /// Reads the graphic's fields, "sprite" ({"atlas": path, "name": sprite name}, the atlas loaded through
    /// the template's source, else asked of the engine's late-binding request) and "imageType" ("Simple",
    /// "Sliced").
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void ReadSprite(Engine::FieldReader& fields);

    SpriteHandle sprite_;
    ImageType type_ = ImageType::Simple;
};

}  // namespace Widgets
