#include "platform/widgets/Text.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(Widgets::Text)

namespace Widgets {

void Text::Deserialize(Engine::FieldReader& fields) {
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
    fields.Read("color", color_);
}

}  // namespace Widgets
