/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras.
 * PixelRect feeds Aspect, which feeds ProjectionMatrix; nothing is cached, so a new target, screen
 * size or viewport counts from the next call. The way back from the screen inverts projection
 * times view into a ray, then walks along it to the wanted depth. OnEnable and OnDisable maintain
 * the shared list that Main and AllCameras read.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/ActiveRegistry.h"

namespace Engine {

REGISTER_COMPONENT(Camera)

using Cameras = ActiveRegistry<Camera>;

// Removes the camera here too, so that one destroyed while still registered leaves no dangling
// pointer in the list.
Camera::~Camera() {
    Cameras::Remove(this, registered_);
}

void Camera::OnEnable() {
    Cameras::Add(this, registered_);
}

void Camera::OnDisable() {
    Cameras::Remove(this, registered_);
}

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
    // A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives x 960, y 0, width 960, height
    // 1080.
    return Rect(viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h);
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    // An empty rect gives 1, which avoids a division by zero in the projection's input.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        // The size is half the visible height: size 5 at aspect 2 spans -10 to 10 across and -5 to
        // 5 up.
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
    // Maps -1..1 to 0..1, so 0 becomes the centre, 0.5. View space looks down -z, hence the sign
    // change: z is positive ahead of the camera and negative behind it, where x and y are still
    // filled in, so callers must look at z.
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -viewPoint.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    Rect r = PixelRect();
    // With no width or height to divide by, the ray goes through the centre of the view.
    float vx = r.width > 0.0f ? (screenPoint.x - r.x) / r.width : 0.5f;
    float vy = r.height > 0.0f ? (screenPoint.y - r.y) / r.height : 0.5f;
    Matrix4x4 inverse = (ProjectionMatrix() * WorldToCameraMatrix()).Inverse();
    // Depth -1 is the near plane and 1 the far one, so the ray starts on the near plane;
    // ScreenToWorldPoint counts on that.
    Vector3 nearPoint = Unproject(inverse, vx * 2.0f - 1.0f, vy * 2.0f - 1.0f, -1.0f);
    Vector3 farPoint = Unproject(inverse, vx * 2.0f - 1.0f, vy * 2.0f - 1.0f, 1.0f);
    return Ray(nearPoint, farPoint - nearPoint);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    // Goes through pixels because ScreenToWorldPoint takes them; the same rect is divided out
    // again there.
    return ScreenToWorldPoint(Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Ray ray = ScreenPointToRay(screen);
    const Transform* t = GetTransform();
    Vector3 forward = t->Forward();
    // The origin already lies near_ ahead of the camera, so that part is taken off: with near 0.3
    // and z 10 the step is 9.7.
    if (orthographic_)
        return ray.origin + forward * (screen.z - near_);
    Vector3 position = t->Position();
    Vector3 direction = (ray.origin - position).Normalized();
    float along = Vector3::Dot(direction, forward);
    // The wanted z is measured along the forward axis, not along the slanted ray. With z 8 and a
    // cosine of 0.8 the point lies 8 / 0.8 = 10 units along the ray.
    return position + direction * (along != 0.0f ? screen.z / along : 0.0f);
}

const std::vector<Camera*>& Camera::ActiveCameras() {
    return Cameras::Items();
}

Camera* Camera::Main() {
    // List order decides between several tagged cameras: the one enabled earliest wins, whatever
    // its depth.
    for (Camera* camera : Cameras::Items()) {
        if (camera->GetGameObject()->CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    AllCameras(cameras);
    return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& cameras) {
    cameras.assign(Cameras::Items().begin(), Cameras::Items().end());
    // Insertion sort: stable without a buffer of its own, and there are only a few cameras.
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        std::size_t j = i;
        // Strictly greater, so equal depths never pass each other: depths 1, 0, 0 become 0, 0, 1
        // with the two zeros in their former order.
        for (; j > 0 && cameras[j - 1]->depth_ > camera->depth_; --j)
            cameras[j] = cameras[j - 1];
        cameras[j] = camera;
    }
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
