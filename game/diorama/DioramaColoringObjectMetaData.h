#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

/// What the diorama's events know of a colouring object: which way its front faces.
class DioramaColoringObjectMetaData : public Engine::Component {
public:
    enum class ColoringObjectFrontAxis : int {
        X_POSITIVE = 0,
        Z_POSITIVE = 1,
        X_NEGATIVE = 2,
        Z_NEGATIVE = 3
    };

    ColoringObjectFrontAxis frontAxis = ColoringObjectFrontAxis::Z_NEGATIVE;

    /// The yaw in degrees that looks at the front: -90, 180, 90, 0 by axis; 0 for any other value.
    float GetFrontAxisAngle() const;
    /// The unit vector of the front: (1,0,0), (0,0,1), (-1,0,0), (0,0,-1) by axis; (0,0,1) for any other
    /// value.
    Engine::Vector3 GetForwadDirection() const;

    /// A test entry for scene authors, called by nothing in the game: in play mode, with the layout world
    /// object, object root, this object, plays the grandparent world's object-complete event on this object.
    void PlayColoringObjectCompleteEvent_EditorOnly();

    /// Reads "frontAxis" (a number).
    void Deserialize(Engine::FieldReader& fields) override;
};
