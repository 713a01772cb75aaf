#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A camera: looks along its transform's forward axis (+z), perspective or orthographic, drawing into a
/// normalised viewport rect of the screen. Screen points are pixels with the origin bottom-left; their z is
/// the distance from the camera. A camera with a target texture draws into it, and only when asked; its
/// pixels are then those of the target.
class Camera : public Component {
public:
    ~Camera() override;

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float v) { fieldOfView_ = v; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    const Rect& ViewportRect() const { return viewport_; }
    void SetViewportRect(const Rect& r) { viewport_ = r; }
    float Depth() const { return depth_; }
    void SetDepth(float v) { depth_ = v; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { targetTexture_ = std::move(target); }
    /// Draws the camera into its target texture now, which then holds the picture; false without a target
    /// or when the renderer cannot draw it.
    bool Render();

    /// The viewport in pixels (of the target texture when there is one, else of the screen).
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4x4 ProjectionMatrix() const;
    /// World to camera space in the GL convention (the camera looks down -z there).
    Matrix4x4 WorldToCameraMatrix() const;

    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const {
        return ScreenPointToRay(Vector3(screenPoint, 0.0f));
    }
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    /// The enabled cameras on active objects, in the order they became so (kept by OnEnable and OnDisable,
    /// which a derived type's own hooks call).
    static const std::vector<Camera*>& ActiveCameras();
    /// The first of them tagged "MainCamera", or null.
    static Camera* Main();
    /// Every enabled camera on an active object, by depth (ties in the order they became so).
    static std::vector<Camera*> AllCameras();
    /// The same into `cameras`, reusing its storage.
    static void AllCameras(std::vector<Camera*>& cameras);

    void Deserialize(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> targetTexture_;
    bool registered_ = false;
};

}  // namespace Engine
