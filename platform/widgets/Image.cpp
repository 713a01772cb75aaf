#include "platform/widgets/Image.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(Widgets::Image)

namespace Widgets {

void Image::Deserialize(Engine::FieldReader& fields) {
    Graphic::Deserialize(fields);
    fields.Read("sprite", spriteName_);
}

}  // namespace Widgets
