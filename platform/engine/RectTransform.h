#pragma once

#include "platform/engine/Transform.h"

namespace Engine {

/// A transform laid out inside its parent's rectangle, as UI elements are. Anchors are fractions of the
/// parent rect; the pivot is a fraction of the own rect; the local position follows from both and from the
/// anchored position. A rect transform without a rect-transform parent is sized by its size delta alone.
class RectTransform : public Transform {
public:
    const Vector2& AnchorMin() const { return anchorMin_; }
    const Vector2& AnchorMax() const { return anchorMax_; }
    const Vector2& Pivot() const { return pivot_; }
    const Vector2& SizeDelta() const { return sizeDelta_; }
    const Vector2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    /// Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    /// Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in the object's own local space (its origin is the pivot).
    Rect GetRect() const;
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetLocalPosition(const Vector3& p) override;
    void OnParentChanged() override { Relayout(); }

    void Deserialize(FieldReader& fields) override;

private:
    /// The parent's rect in the parent's local space; a zero rect when there is no rect parent.
    Rect ParentRect() const;
    /// Recomputes the local position from the layout and lays out the children again.
    void Relayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
};

}  // namespace Engine
