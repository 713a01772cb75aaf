/*
 * Reads the settings shared by the animations, taking the type either by name or as a number.
 */
#include "platform/mvvm/views/UIAnimation.h"

#include "platform/engine/FieldReader.h"

namespace Mvvm {

void UIAnimation::Deserialize(Engine::FieldReader& fields) {
    if (const nlohmann::json* type = fields.Raw("animationType"); type && type->is_string()) {
        const std::string name = type->get<std::string>();
        if (name == "EnterAnimation") {
            type_ = AnimationType::EnterAnimation;
        } else if (name == "ExitAnimation") {
            type_ = AnimationType::ExitAnimation;
        } else {
            // An unknown name is reported and the current type is kept.
            fields.Error("animationType", "expected \"EnterAnimation\" or \"ExitAnimation\"");
        }
    } else {
        fields.Read("animationType", type_);
    }
    float duration = duration_;
    fields.Read("duration", duration);
    // Goes through the setter so that a negative duration, such as -1, becomes 0.
    SetDuration(duration);
}

}  // namespace Mvvm
