/*
 * Reads an image's fields, looking for its sprite first in an atlas from the template's source and
 * then through SpriteAtlasManager.
 */
#include "platform/widgets/Image.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/SpriteAtlasManager.h"

REGISTER_COMPONENT(Widgets::Image)

namespace Widgets {

void Image::Deserialize(Engine::FieldReader& fields) {
    Graphic::Deserialize(fields);
    ReadSprite(fields);
    if (const nlohmann::json* type = fields.Raw("imageType")) {
        // The JSON value is compared directly, so a value that is not a string also ends in the
        // error, and the type stays as it was.
        if (*type == "Simple") {
            type_ = ImageType::Simple;
        } else if (*type == "Sliced") {
            type_ = ImageType::Sliced;
        } else {
            fields.Error("imageType", "expected \"Simple\" or \"Sliced\"");
        }
    }
}

// A missing field keeps the present sprite, null clears it, and a malformed one is an error that
// keeps it.
void Image::ReadSprite(Engine::FieldReader& fields) {
    const nlohmann::json* field = fields.Raw("sprite");
    if (!field)
        return;
    if (field->is_null()) {
        sprite_.reset();
        return;
    }
    if (!field->is_object() || !field->contains("atlas") || !(*field)["atlas"].is_string() ||
        !field->contains("name") || !(*field)["name"].is_string()) {
        fields.Error("sprite", "expected {\"atlas\": path, \"name\": sprite name}");
        return;
    }
    const std::string atlasPath = (*field)["atlas"].get<std::string>();
    const std::string name = (*field)["name"].get<std::string>();
    std::string error;
    // Once an atlas loads, its answer is final: a name it lacks is an error and is not asked for
    // elsewhere.
    if (auto atlas = Engine::Assets::Load<Engine::SpriteAtlas>(fields.Source(), atlasPath, &error)) {
        sprite_ = atlas->GetSprite(name);
        if (!sprite_)
            fields.Error("sprite", "the atlas '" + atlasPath + "' has no sprite '" + name + "'");
        return;
    }
    // The game may hold the atlas elsewhere (a content bundle): it answers now or later, while the image
    // lives.
    auto answered = std::make_shared<bool>(false);
    Engine::Ref<Image> self(this);
    Engine::SpriteAtlasManager::RequestAtlas(
        atlasPath, [self, name, answered](std::shared_ptr<Engine::SpriteAtlas> atlas) {
            *answered = true;
            if (self && atlas)
                self->sprite_ = atlas->GetSprite(name);
        });
    // The load error is reported unless the callback already ran during the request. A later
    // answer can still set the sprite.
    if (!*answered)
        fields.Error("sprite", error);
}

}  // namespace Widgets
