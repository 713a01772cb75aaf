/*
 * Turns the stored front axis into a yaw for the camera or into a direction vector, and offers a
 * way to trigger the object-complete event by hand. The camera focusing adds its own offset to the
 * yaw. Both switches describe the same four axes, so a change to one has to be matched in the
 * other.
 */
#include "game/diorama/DioramaColoringObjectMetaData.h"

#include "game/diorama/DioramaEventSystem.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"

REGISTER_COMPONENT(DioramaColoringObjectMetaData)

float DioramaColoringObjectMetaData::GetFrontAxisAngle() const {
    // The yaw looks against the front: for X_POSITIVE, -90 degrees faces (-1, 0, 0), straight at a
    // front that points to (1, 0, 0).
    switch (frontAxis) {
        case ColoringObjectFrontAxis::X_POSITIVE:
            return -90.0f;
        case ColoringObjectFrontAxis::Z_POSITIVE:
            return 180.0f;
        case ColoringObjectFrontAxis::X_NEGATIVE:
            return 90.0f;
        case ColoringObjectFrontAxis::Z_NEGATIVE:
            return 0.0f;
    }
    return 0.0f;
}

Engine::Vector3 DioramaColoringObjectMetaData::GetForwadDirection() const {
    switch (frontAxis) {
        case ColoringObjectFrontAxis::X_POSITIVE:
            return Engine::Vector3(1.0f, 0.0f, 0.0f);
        case ColoringObjectFrontAxis::X_NEGATIVE:
            return Engine::Vector3(-1.0f, 0.0f, 0.0f);
        case ColoringObjectFrontAxis::Z_NEGATIVE:
            return Engine::Vector3(0.0f, 0.0f, -1.0f);
        case ColoringObjectFrontAxis::Z_POSITIVE:
            break;
    }
    return Engine::Vector3(0.0f, 0.0f, 1.0f);
}

void DioramaColoringObjectMetaData::PlayColoringObjectCompleteEvent_EditorOnly() {
    if (!Engine::Application::IsPlaying())
        return;
    // Only the exact depth works: an object nested one level deeper finds no world at its
    // grandparent and nothing is played.
    Engine::Transform* parent = GetTransform()->Parent();
    Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    auto* world = grandparent ? grandparent->GetComponent<VoxelDioramaWorld>() : nullptr;
    if (!world || !world->EventSystem)
        return;
    StartCoroutine(world->EventSystem->PlayColoringObjectCompleteEvent(world, GetGameObject()));
}

void DioramaColoringObjectMetaData::Deserialize(Engine::FieldReader& fields) {
    fields.Read("frontAxis", frontAxis);
}
