#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

namespace Widgets {

/// Scales a root canvas so that its layout, made for the reference resolution, fits the screen: the scale
/// blends (in log space) between the width ratio and the height ratio by `matchWidthOrHeight` (0 width,
/// 1 height).
class CanvasScaler : public Engine::Component {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    const Engine::Vector2& GetReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Engine::Vector2& resolution) { referenceResolution_ = resolution; }
    float GetMatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    /// Reads "referenceResolution" and "matchWidthOrHeight".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Vector2 referenceResolution_{ReferenceWidth, ReferenceHeight};
    float match_ = 0.5f;
};

}  // namespace Widgets
