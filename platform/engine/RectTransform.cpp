/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position.
 * The setters for those values store their field and call Relayout, which places this rect inside
 * its parent and then notifies the children, so a change travels down the tree. The size is not
 * stored: GetRect derives it on each call, walking up through the rect parents.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<RectTransform*>(Parent()))
        return parent->GetRect();
    return Rect(0.0f, 0.0f, 0.0f, 0.0f);
}

Rect RectTransform::GetRect() const {
    Rect parent = ParentRect();
    Vector2 anchorSpan((anchorMax_.x - anchorMin_.x) * parent.width,
                       (anchorMax_.y - anchorMin_.y) * parent.height);
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; a pivot
    // of 0.5 then puts x at -90.
    Vector2 size = anchorSpan + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::Relayout() {
    Rect parent = ParentRect();
    Vector2 aMin(parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height);
    Vector2 aMax(parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height);
    // The anchored position is measured from the point the pivot picks between the anchors:
    // anchors at -100 and 100 with pivot 0.5 give 0.
    Vector2 reference(aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y);
    Vector3 p = LocalPosition();
    StoreLocalPosition(Vector3(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, p.z));
    // Children are placed from this rect's size and pivot, so they must follow after either
    // changes.
    for (auto& child : GetGameObject()->Children())
        child->GetTransform()->OnParentChanged();
}

// Shifts the anchored position by the same x and y as the move, so a later Relayout does not undo
// it. The rect itself keeps its size and pivot, so the children need no new layout.
void RectTransform::SetLocalPosition(const Vector3& p) {
    Vector3 current = LocalPosition();
    Vector2 delta(p.x - current.x, p.y - current.y);
    anchoredPosition_ = anchoredPosition_ + delta;
    StoreLocalPosition(p);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    Relayout();
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    Relayout();
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    Relayout();
}

Vector2 RectTransform::OffsetMin() const {
    return Vector2(anchoredPosition_.x - sizeDelta_.x * pivot_.x,
                   anchoredPosition_.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::OffsetMax() const {
    return Vector2(anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
                   anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y));
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, the offsets are -50 and 50; setting the minimum to -30 gives size
// 80 and position 10, and the maximum stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - OffsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ =
        anchoredPosition_ + Vector2(offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y));
    Relayout();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    // The pivot's share of the growth goes into the position, which keeps the lower-left corner
    // still.
    anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    float span = axis == 0 ? (anchorMax_.x - anchorMin_.x) * parent.width
                           : (anchorMax_.y - anchorMin_.y) * parent.height;
    if (axis == 0) {
        // The anchors already contribute the span, so a size of 180 over a span of 200 is stored
        // as -20.
        sizeDelta_.x = size - span;
    } else {
        sizeDelta_.y = size - span;
    }
    Relayout();
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect r = GetRect();
    const Matrix4x4& m = LocalToWorldMatrix();
    corners[0] = m.MultiplyPoint3x4(Vector3(r.x, r.y, 0.0f));
    corners[1] = m.MultiplyPoint3x4(Vector3(r.x, r.y + r.height, 0.0f));
    corners[2] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y + r.height, 0.0f));
    corners[3] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y, 0.0f));
}

// Writes the fields directly and lays out once at the end, when all of them are known.
void RectTransform::Deserialize(FieldReader& fields) {
    DeserializeRotationAndScale(fields);
    fields.Read("anchorMin", anchorMin_);
    fields.Read("anchorMax", anchorMax_);
    fields.Read("pivot", pivot_);
    fields.Read("sizeDelta", sizeDelta_);
    fields.Read("anchoredPosition", anchoredPosition_);
    // Stretching shorthand: {"offsetMin": [l, b], "offsetMax": [-r, -t]} with stretched anchors.
    if (fields.Has("offsetMin") || fields.Has("offsetMax")) {
        // Starting from the current offsets lets a template give one of the two and keep the
        // other. Offsets are read last, so they override the size delta and anchored position
        // above.
        Vector2 offsetMin = OffsetMin();
        Vector2 offsetMax = OffsetMax();
        fields.Read("offsetMin", offsetMin);
        fields.Read("offsetMax", offsetMax);
        sizeDelta_ = offsetMax - offsetMin;
        anchoredPosition_ =
            Vector2(offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y);
    }
    Relayout();
}

}  // namespace Engine
