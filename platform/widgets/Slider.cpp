/*
 * Keeps a value within a range, shows it as the right anchor of a fill rect and sets it from a
 * left press along the control's width. Set clamps first, ignores an unchanged result, and
 * notifies last.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

REGISTER_COMPONENT(Widgets::Slider)

namespace Widgets {

float Slider::Clamp(float value) const {
    float clamped = Engine::Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    // Compared after clamping: in a range of 0 to 10, setting 12 while at 10 raises no event.
    if (clamped == value_)
        return;
    // Value and fill are updated before the event, so listeners see the new state.
    value_ = clamped;
    UpdateFill();
    if (notify)
        onValueChanged.Invoke(value_);
}

float Slider::GetNormalizedValue() const {
    return Engine::Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Engine::Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue < minValue ? minValue : maxValue;
    SetValue(value_);
    // The fill depends on the range too: a value of 5 drops from half to a quarter when the
    // maximum goes from 10 to 20.
    UpdateFill();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetFillRect(Engine::RectTransform* fill) {
    fillRect_ = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    Engine::RectTransform* fill = fillRect_.Get();
    if (!fill)
        return;
    Engine::Vector2 anchorMin = fill->AnchorMin();
    Engine::Vector2 anchorMax = fill->AnchorMax();
    // Only the x anchors change; the fill keeps its vertical ones.
    anchorMin.x = 0.0f;
    anchorMax.x = GetNormalizedValue();
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button != InputButton::Left || !IsInteractable())
        return;
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect)
        return;
    Engine::Vector3 local =
        rect->InverseTransformPoint(Engine::Vector3(event.position.x, event.position.y, 0.0f));
    Engine::Rect r = rect->GetRect();
    if (r.width <= 0.0f)
        return;
    // r.x is the left edge in local space: with an edge at -100 and width 200, a press at 50 gives
    // 0.75.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::Deserialize(Engine::FieldReader& fields) {
    Selectable::Deserialize(fields);
    fields.Read("minValue", minValue_);
    fields.Read("maxValue", maxValue_);
    if (maxValue_ < minValue_)
        maxValue_ = minValue_;
    fields.Read("wholeNumbers", wholeNumbers_);
    // Read after the range and the whole-number flag, because Clamp depends on both.
    float value = value_;
    fields.Read("value", value);
    value_ = Clamp(value);
    fields.Read("fillRect", fillRect_);
}

}  // namespace Widgets
