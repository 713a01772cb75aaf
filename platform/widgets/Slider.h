#pragma once

#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace Widgets {

/// A value between a minimum and a maximum, shown by a fill rect whose right anchor follows the value from
/// left to right. A primary pointer down while interactable sets the value from the pointer's place across
/// the slider.
class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;

    float GetValue() const { return value_; }
    /// Clamps (and rounds for whole numbers); runs the listeners when the value changed.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction from the minimum to the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float GetMinValue() const { return minValue_; }
    float GetMaxValue() const { return maxValue_; }
    /// Sets the range and clamps the value into it.
    void SetRange(float minValue, float maxValue);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    Engine::RectTransform* GetFillRect() const { return fillRect_.Get(); }
    void SetFillRect(Engine::RectTransform* fill);

    void OnPointerDown(const PointerEventData& event) override;
    void Start() override { UpdateFill(); }

    /// Reads the selectable's fields, "minValue", "maxValue", "wholeNumbers", "value" and "fillRect".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateFill();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Engine::Ref<Engine::RectTransform> fillRect_;
};

}  // namespace Widgets
