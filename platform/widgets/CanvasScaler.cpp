/*
 * Turns a screen size into a single scale factor, with the match value clamped both in the setter
 * and on loading.
 */
#include "platform/widgets/CanvasScaler.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/math/Mathf.h"

REGISTER_COMPONENT(Widgets::CanvasScaler)

namespace Widgets {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Engine::Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    // The logarithms below need positive ratios.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    float logWidth = std::log2(screenWidth / referenceResolution_.x);
    float logHeight = std::log2(screenHeight / referenceResolution_.y);
    // At 2160 x 1920 against 1080 x 1920 the logs are 1 and 0, so a match of 0.5 gives 2 to the
    // 0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Deserialize(Engine::FieldReader& fields) {
    fields.Read("referenceResolution", referenceResolution_);
    fields.Read("matchWidthOrHeight", match_);
    match_ = Engine::Mathf::Clamp01(match_);
}

}  // namespace Widgets
