#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine {

REGISTER_COMPONENT(Camera)

bool Camera::Render() {
    if (!targetTexture_)
        return false;
    // The target stays alive through the draw whatever the draw does to the camera.
    std::shared_ptr<RenderTexture> target = targetTexture_;
    return Loop::Renderer().RenderToTexture(*this, *target);
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(targetTexture_ ? targetTexture_->Width() : Screen::Width());
    float h = static_cast<float>(targetTexture_ ? targetTexture_->Height() : Screen::Height());
    return Rect(viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h);
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        return Matrix4x4::Ortho(-orthographicSize_ * aspect, orthographicSize_ * aspect, -orthographicSize_,
                                orthographicSize_, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, near_, far_);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    return Matrix4x4::LookAtView(t->Position(), t->Rotation());
}

namespace {

Vector3 Unproject(const Matrix4x4& inverseViewProjection, float ndcX, float ndcY, float ndcZ) {
    return inverseViewProjection.MultiplyPoint(Vector3(ndcX, ndcY, ndcZ));
}

}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Matrix4x4 view = WorldToCameraMatrix();
    Vector4 clip = ProjectionMatrix() * (view * Vector4(world, 1.0f));
    float w = clip.w != 0.0f ? clip.w : 1e-6f;
    Vector3 viewPoint = view.MultiplyPoint3x4(world);
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -viewPoint.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    Rect r = PixelRect();
    float vx = r.width > 0.0f ? (screenPoint.x - r.x) / r.width : 0.5f;
    float vy = r.height > 0.0f ? (screenPoint.y - r.y) / r.height : 0.5f;
    Matrix4x4 inverse = (ProjectionMatrix() * WorldToCameraMatrix()).Inverse();
    Vector3 nearPoint = Unproject(inverse, vx * 2.0f - 1.0f, vy * 2.0f - 1.0f, -1.0f);
    Vector3 farPoint = Unproject(inverse, vx * 2.0f - 1.0f, vy * 2.0f - 1.0f, 1.0f);
    return Ray(nearPoint, farPoint - nearPoint);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    return ScreenToWorldPoint(Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Ray ray = ScreenPointToRay(screen);
    const Transform* t = GetTransform();
    Vector3 forward = t->Forward();
    if (orthographic_)
        return ray.origin + forward * (screen.z - near_);
    Vector3 position = t->Position();
    Vector3 direction = (ray.origin - position).Normalized();
    float along = Vector3::Dot(direction, forward);
    return position + direction * (along != 0.0f ? screen.z / along : 0.0f);
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    World::ForEachActiveComponent([&](Component* c) {
        if (found)
            return;
        if (auto* camera = dynamic_cast<Camera*>(c);
            camera && camera->GetGameObject()->CompareTag("MainCamera")) {
            found = camera;
        }
    });
    return found;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    World::ForEachActiveComponent([&](Component* c) {
        if (auto* camera = dynamic_cast<Camera*>(c))
            cameras.push_back(camera);
    });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

void Camera::Deserialize(FieldReader& fields) {
    fields.Read("orthographic", orthographic_);
    fields.Read("orthographicSize", orthographicSize_);
    fields.Read("fieldOfView", fieldOfView_);
    fields.Read("nearClipPlane", near_);
    fields.Read("farClipPlane", far_);
    fields.Read("viewportRect", viewport_);
    fields.Read("depth", depth_);
    fields.Read("clearFlags", clearFlags_);
    fields.Read("backgroundColor", background_);
    fields.Read("cullingMask", cullingMask_);
}

}  // namespace Engine
