#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Math.h"
#include "platform/mvvm/views/View.h"
#include "platform/widgets/Canvas.h"

class DioramaEventSystem;

/// The root component of a diorama scene. It knows the diorama's objects by name under one root (the
/// colouring objects and the structures), shows each coloured (its own materials) or uncoloured (the
/// not-coloured material in every slot), registering an object the first time its look is set; hides the
/// objects of the finished diorama when it is created; records the control camera rig's start pose; and
/// forwards the diorama's events to its event system. It lives and dies with its scene; the routines it
/// starts end with it.
class VoxelDioramaWorld : public Mvvm::View {
public:
    /// An object that appears during the diorama's completion event, after its own delay.
    struct CompleteEventActiveObject {
        float Delay = 0.0f;
        Engine::Ref<Engine::GameObject> activeObject;
    };

    /// One registered object: its renderer's material list as it was when the object was registered.
    struct ColoringObjectRef {
        std::vector<std::shared_ptr<Engine::Material>> originalMaterials;
        Engine::Ref<Engine::GameObject> coloringTargetObject;
        Engine::Ref<Engine::Renderer> renderer;
    };

    /// The diorama's objects: the root they sit under, the not-coloured material, the name lists and the
    /// objects of the finished diorama. Lists that the scene leaves out do not exist (empty optionals) and
    /// are skipped by the bulk setters.
    class DioramaObjectInfo {
    public:
        Engine::Ref<Engine::GameObject> objectRoot;
        std::shared_ptr<Engine::Material> NotColoredMaterial;
        std::optional<std::vector<std::string>> ColoringObjectNames;
        std::optional<std::vector<std::string>> StructureObjectNames;
        std::optional<std::vector<Engine::Ref<Engine::GameObject>>> CompleteStateActiveObjects;
        std::optional<std::vector<CompleteEventActiveObject>> CompleteEventActiveObjects;

        Engine::GameObject* ObjectRoot() const { return objectRoot.Get(); }
        /// The root's transform, cached on first read; null while no root is set.
        Engine::Transform* ObjectRootTransform();
        /// On first read, the transforms of the active objects under the root (the root left out), parents
        /// before their children; never rebuilt afterwards.
        const std::vector<Engine::Ref<Engine::Transform>>& CachedDioramaObjectTransforms();
        /// The object of that name among the cached transforms (the name map is built on first use), or
        /// null. `forceRebuildDictionary` builds the map again from the cached list.
        Engine::GameObject* GetDioramaObject(const std::string& objectName, bool forceRebuildDictionary);
        /// The world's own copy of the not-coloured material, with the design-time properties copied onto it
        /// again at every read.
        std::shared_ptr<Engine::Material> NotColoredMaterialInstanced();
        /// Makes the copy when there is none, then copies every property of the design-time material onto it.
        void InitializeNotColoredMaterial();

        /// Reads "objectRoot" (a reference), "NotColoredMaterial" (an asset), "ColoringObjectNames",
        /// "StructureObjectNames", "CompleteStateActiveObjects" (references) and "CompleteEventActiveObjects"
        /// ([{"Delay", "activeObject"}]).
        void Deserialize(Engine::FieldReader& fields);

    private:
        Engine::Ref<Engine::Transform> objectRootTransform_;
        std::optional<std::unordered_map<std::string, Engine::Ref<Engine::GameObject>>> cachedDioramaObjects_;
        std::optional<std::vector<Engine::Ref<Engine::Transform>>> cachedDioramaObjectTransforms_;
        std::shared_ptr<Engine::Material> notColoredMaterialInstanced_;
    };

    // Design-time fields, read from the scene under these names.
    Engine::Ref<Engine::Camera> controlCamera;
    DioramaObjectInfo ObjectInfo;
    Engine::Ref<Widgets::Canvas> DioramaCanvasFG;
    Engine::Ref<DioramaEventSystem> EventSystem;
    bool CompleteBGObjectImmediately = true;

    VoxelDioramaWorld();
    ~VoxelDioramaWorld() override;

    Engine::Transform* CachedTransform();
    Engine::Camera* ControlCamera() const { return controlCamera.Get(); }
    Engine::GameObject* ControlCameraPivot() const { return controlCameraPivot_.Get(); }
    float InitialControlCameraPivotPitch() const { return initialControlCameraPivotPitch_; }
    float InitialControlCameraPivotYaw() const { return initialControlCameraPivotYaw_; }
    const Engine::Vector3& InitialControlCameraPivotPos() const { return initialControlCameraPivotPos_; }
    float InitialControlCameraZoom() const { return initialControlCameraZoom_; }
    const Engine::Vector3& InitialControlCameraMovePos() const { return initialControlCameraMovePos_; }
    bool IsInitialized() const { return initialized_; }
    int DioramaId() const { return dioramaId_; }

    /// Binds the world to a diorama, once; a second call only warns.
    void Initialize(int dioramaId);

    /// Shows the named object coloured or uncoloured (with the world's shared copy of the not-coloured
    /// material, or the design-time material itself) and returns it; null when there is no root or no
    /// active object of that name under it.
    Engine::GameObject* SetColoringCompleteState(const std::string& objectName, bool completed,
                                                 bool useNotColoredMaterialInstanced);
    /// Every structure, in list order, with the shared copy.
    void SetColoringCompleteStateOnlyStructure(bool completed);
    /// Every cached object named in the colouring list and/or the structure list, with the shared copy (an
    /// object in both lists is set twice).
    void SetThemeObjectColoringStateAll(bool completed, bool includeColoringObjectNames,
                                        bool includestructureObjectNames);
    /// Every cached object named in either list, with the design-time material.
    void SetColoringCompleteStateAllForceForTest(bool completed);
    /// The registered object of that name, or null (also for an object not registered yet).
    Engine::GameObject* GetColoringObject(const std::string& objectName) const;

    /// Runs the diorama-complete event to its end, as a nested routine of the caller.
    Engine::Routine PlayDioramaCompleteEvent();
    void EndDioramaCompleteEvent();
    /// Starts the complete-state-only event on the world and returns at once.
    void PlayDioramaCompleteStateOnlyEvent();
    void InitializeDioramaCompleteStateOnlyEvent();
    /// Runs the object-complete event for the object to its end; ends at once without an event system.
    Engine::Routine PlayObjectColoringFirstCompleteEvent(Engine::Ref<Engine::GameObject> targetObject);
    /// Starts the camera-reset event on the world.
    void ResetCameraToInitialState();

    // Test entries; each does nothing unless the engine reports play mode.
    void PlayDioramaCompleteEvent_TestOnly();
    void SwitchToColoingCompleteState_TestOnly();
    void SwitchToColoingInCompleteState_TestOnly();
    void PlayAutoCompleteObjects();

    /// Design-time fields: "controlCamera", "ObjectInfo" (see DioramaObjectInfo), "DioramaCanvasFG",
    /// "EventSystem" (references) and "CompleteBGObjectImmediately".
    void Deserialize(Engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Transform> cachedTransform_;
    Engine::Ref<Engine::GameObject> controlCameraPivot_;
    float initialControlCameraPivotPitch_ = 0.0f;
    float initialControlCameraPivotYaw_ = 0.0f;
    Engine::Vector3 initialControlCameraPivotPos_;
    float initialControlCameraZoom_ = 0.0f;
    Engine::Vector3 initialControlCameraMovePos_;
    bool initialized_ = false;
    int dioramaId_ = -1;
    std::unordered_map<std::string, ColoringObjectRef> coloringObjectRefs_;
};
