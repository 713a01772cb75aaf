#pragma once

#include <string>

#include "platform/widgets/Graphic.h"

namespace Widgets {

/// A rect filled with its colour. It also names a sprite; until sprites come from atlases the renderer
/// draws the colour alone, which is then the sprite's tint.
class Image : public Graphic {
public:
    const std::string& GetSpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

    /// Reads the graphic's fields and "sprite".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::string spriteName_;
};

}  // namespace Widgets
