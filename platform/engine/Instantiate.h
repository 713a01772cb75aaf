#pragma once

#include <memory>

#include "platform/math/Math.h"

namespace Engine {

class GameObject;
class Scene;
class Template;
class Transform;

/// Makes a copy of a template under `parent` (a root of the active scene when null). The copy's root is named
/// after the template with "(Clone)" appended. Every object is made and every field and reference filled
/// before the first Awake runs. With `worldPositionStays` the template's placement is taken as world
/// placement, else as local placement under the parent.
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent = nullptr,
                        bool worldPositionStays = false);
/// The same, placed at a world position and rotation before the first Awake runs.
GameObject* Instantiate(const std::shared_ptr<const Template>& source, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
/// Copies an object that was made from a template: its design-time state from that template, with its
/// current name, active flag and local placement. Objects made in code cannot be copied (null and an error).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

/// Makes the root objects of a scene template in `scene` and activates them.
void InstantiateScene(const std::shared_ptr<const Template>& source, Scene* scene);

}  // namespace Engine
