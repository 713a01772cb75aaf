/*
 * Switches the objects of a diorama scene between their own materials and a not-coloured one,
 * remembers where the control camera started, and passes play and reset requests on to the event
 * system. Deserialize fills the design-time fields, Awake relies on them to hide the
 * finished-state objects and record the camera, and Initialize binds an id. The setters go by
 * name: a name leads through a map and a list of transforms, both built on demand, to an object
 * whose materials are saved before its look is first changed. Later changes use that saved entry,
 * so the order of these steps matters.
 */
#include "game/diorama/VoxelDioramaWorld.h"

#include <algorithm>

#include "game/diorama/DioramaEventSystem.h"
#include "game/diorama/DioramaSceneValidator.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/LogManager.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"

REGISTER_COMPONENT(VoxelDioramaWorld)

namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<VoxelDioramaWorld>();
}

/// Runs a routine made beforehand (with everything it needs held weakly) as a nested routine; an empty one
/// ends at once.
Engine::Routine RunToEnd(Engine::Routine inner) {
    if (inner.Valid())
        co_await std::move(inner);
}

// A list the scene left out counts as empty, so no name is found in it.
bool Holds(const std::optional<std::vector<std::string>>& names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace

Engine::Transform* VoxelDioramaWorld::DioramaObjectInfo::ObjectRootTransform() {
    // A missing root isn't remembered, so one that is set later is still picked up. While a cached
    // transform exists, pointing objectRoot at another object doesn't change the answer.
    if (objectRoot && !objectRootTransform_)
        objectRootTransform_ = objectRoot->GetTransform();
    return objectRootTransform_.Get();
}

const std::vector<Engine::Ref<Engine::Transform>>&
VoxelDioramaWorld::DioramaObjectInfo::CachedDioramaObjectTransforms() {
    // The list is created even when there is no root, and then stays empty for good, so the first
    // call must come after objectRoot has been filled in.
    if (!cachedDioramaObjectTransforms_) {
        cachedDioramaObjectTransforms_.emplace();
        if (Engine::GameObject* root = objectRoot.Get()) {
            const std::vector<Engine::Transform*> found = root->GetComponentsInChildren<Engine::Transform>();
            bool rootSkipped = false;
            for (Engine::Transform* t : found) {
                if (!rootSkipped && t == root->GetTransform()) {
                    rootSkipped = true;
                    continue;
                }
                cachedDioramaObjectTransforms_->push_back(t);
            }
        }
    }
    return *cachedDioramaObjectTransforms_;
}

Engine::GameObject* VoxelDioramaWorld::DioramaObjectInfo::GetDioramaObject(const std::string& objectName,
                                                                           bool forceRebuildDictionary) {
    if (!cachedDioramaObjects_ || forceRebuildDictionary) {
        const auto& transforms = CachedDioramaObjectTransforms();
        // Replaces an old map as a whole, so names given up since then disappear. A rebuild picks
        // up renamed objects, but not objects added since the transform list was made.
        cachedDioramaObjects_.emplace();
        cachedDioramaObjects_->reserve(transforms.size());
        for (const auto& t : transforms) {
            // Names under the root are unique by contract; the first object of a name keeps it.
            if (t)
                cachedDioramaObjects_->emplace(t->GetGameObject()->Name(), t->GetGameObject());
        }
    }
    auto it = cachedDioramaObjects_->find(objectName);
    return it == cachedDioramaObjects_->end() ? nullptr : it->second.Get();
}

// Callers share one copy, so each read also resets the properties on objects that already wear it.
// The result is null when there is no design-time material and no copy was made before.
std::shared_ptr<Engine::Material> VoxelDioramaWorld::DioramaObjectInfo::NotColoredMaterialInstanced() {
    InitializeNotColoredMaterial();
    return notColoredMaterialInstanced_;
}

void VoxelDioramaWorld::DioramaObjectInfo::InitializeNotColoredMaterial() {
    if (!NotColoredMaterial)
        return;
    if (!notColoredMaterialInstanced_)
        notColoredMaterialInstanced_ = std::make_shared<Engine::Material>(*NotColoredMaterial);
    notColoredMaterialInstanced_->CopyPropertiesFromMaterial(*NotColoredMaterial);
}

void VoxelDioramaWorld::DioramaObjectInfo::Deserialize(Engine::FieldReader& fields) {
    fields.Read("objectRoot", objectRoot);
    fields.ReadAsset("NotColoredMaterial", NotColoredMaterial);
    // An optional is filled only when its key is present, which keeps a list left out apart from
    // one that is present but empty.
    if (fields.Has("ColoringObjectNames"))
        fields.Read("ColoringObjectNames", ColoringObjectNames.emplace());
    if (fields.Has("StructureObjectNames"))
        fields.Read("StructureObjectNames", StructureObjectNames.emplace());
    if (fields.Has("CompleteStateActiveObjects"))
        fields.Read("CompleteStateActiveObjects", CompleteStateActiveObjects.emplace());
    if (const nlohmann::json* list = fields.Raw("CompleteEventActiveObjects")) {
        // Checked before the optional is filled, so a value of the wrong type leaves the list
        // missing rather than empty.
        if (!list->is_array()) {
            fields.Error("CompleteEventActiveObjects", "expected an array of {\"Delay\", \"activeObject\"}");
            return;
        }
        // Sized before any reference is read: the references are filled in later, into these very entries.
        auto& entries = CompleteEventActiveObjects.emplace(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Each entry gets its own place, so an error in the second one is reported under a
            // path ending in ".CompleteEventActiveObjects[1]".
            Engine::FieldReader entry(
                (*list)[i], fields.Context(),
                fields.Place() + ".CompleteEventActiveObjects[" + std::to_string(i) + "]");
            entry.Read("Delay", entries[i].Delay);
            entry.Read("activeObject", entries[i].activeObject);
        }
    }
}

VoxelDioramaWorld::VoxelDioramaWorld() = default;

VoxelDioramaWorld::~VoxelDioramaWorld() = default;

Engine::Transform* VoxelDioramaWorld::CachedTransform() {
    if (!cachedTransform_)
        cachedTransform_ = GetTransform();
    return cachedTransform_.Get();
}

void VoxelDioramaWorld::Awake() {
    // Hiding the objects needs no camera and comes first, so it is done even when the camera rig
    // is incomplete and the method leaves early.
    if (ObjectInfo.CompleteStateActiveObjects) {
        for (const auto& o : *ObjectInfo.CompleteStateActiveObjects) {
            if (o)
                o->SetActive(false);
        }
    }
    if (ObjectInfo.CompleteEventActiveObjects) {
        for (const auto& entry : *ObjectInfo.CompleteEventActiveObjects) {
            if (entry.activeObject)
                entry.activeObject->SetActive(false);
        }
    }
    // The pivot is the camera's parent. Without a camera or a parent, the recorded zoom, pitch and
    // yaw stay 0.
    Engine::Transform* pivotTransform = controlCamera ? controlCamera->GetTransform()->Parent() : nullptr;
    controlCameraPivot_ = pivotTransform ? pivotTransform->GetGameObject() : nullptr;
    if (!controlCameraPivot_) {
        Log().Error("controlCameraPivot == null");
        return;
    }
    // The camera is known to exist here, because a pivot is found only through it. If it has no
    // zoom component, the recorded zoom stays 0.
    if (auto* zoom = controlCamera->GetComponent<Touch::CameraZoom>())
        initialControlCameraZoom_ = zoom->Zoom();
    if (auto* pitchYaw = controlCameraPivot_->GetComponent<Touch::PitchYaw>()) {
        initialControlCameraPivotPitch_ = pitchYaw->Pitch();
        initialControlCameraPivotYaw_ = pitchYaw->Yaw();
    }
    // Both positions are local: the pivot's to its own parent, the camera's to the pivot.
    initialControlCameraPivotPos_ = controlCameraPivot_->GetTransform()->LocalPosition();
    initialControlCameraMovePos_ = controlCamera->GetTransform()->LocalPosition();
}

void VoxelDioramaWorld::Start() {
    if (DioramaCanvasFG)
        DioramaCanvasFG->GetGameObject()->SetActive(true);
}

void VoxelDioramaWorld::Initialize(int dioramaId) {
    if (initialized_) {
        // The warning's text is the game's own, kept as its log readers know it.
        Log().Warn("Initialize가 두 번 이상 호출됨.");
        return;
    }
    if (dioramaId_ == -1) {
        // Both fields are set before the validator gets the world, so it sees the world as already
        // bound.
        initialized_ = true;
        dioramaId_ = dioramaId;
        if (DioramaSceneValidator::IsEnabled())
            DioramaSceneValidator::Validate(*this, dioramaId);
    }
}

Engine::GameObject* VoxelDioramaWorld::SetColoringCompleteState(const std::string& objectName, bool completed,
                                                                bool useNotColoredMaterialInstanced) {
    if (!ObjectInfo.ObjectRootTransform())
        return nullptr;
    bool registeredNow = false;
    auto it = coloringObjectRefs_.find(objectName);
    // The first request for a name registers the object and saves its materials before any change.
    // With materials A and B, an uncoloured request saves {A, B} and puts on two not-coloured
    // ones; a later completed request puts {A, B} back. Whatever the object wears at this moment
    // counts as its own look, so nothing else may change its materials earlier.
    if (it == coloringObjectRefs_.end()) {
        if (Engine::GameObject* found = ObjectInfo.GetDioramaObject(objectName, false)) {
            ColoringObjectRef entry;
            entry.coloringTargetObject = found;
            entry.renderer = found->GetComponent<Engine::Renderer>();
            if (entry.renderer)
                entry.originalMaterials = entry.renderer->SharedMaterials();
            it = coloringObjectRefs_.emplace(objectName, std::move(entry)).first;
            registeredNow = true;
        }
    }
    // A failed lookup stores nothing, so the next call looks the name up again.
    if (it == coloringObjectRefs_.end())
        return nullptr;
    ColoringObjectRef& entry = it->second;
    Engine::GameObject* object = entry.coloringTargetObject.Get();
    Engine::Renderer* renderer = entry.renderer.Get();
    // An object destroyed since it was registered, or one without a renderer, has no look to set.
    if (!object || !renderer)
        return object;
    if (completed) {
        // Just registered, the object still wears its own materials.
        if (!registeredNow)
            renderer->SetSharedMaterials(entry.originalMaterials);
        return object;
    }
    // One entry for each slot the renderer has now, so an object with three slots gets three
    // references to one material.
    std::vector<std::shared_ptr<Engine::Material>> notColored(renderer->SharedMaterials().size());
    for (auto& slot : notColored) {
        if (useNotColoredMaterialInstanced) {
            // Every set resets the shared copy to the design-time properties.
            slot = ObjectInfo.NotColoredMaterialInstanced();
        } else {
            slot = ObjectInfo.NotColoredMaterial;
        }
    }
    renderer->SetSharedMaterials(std::move(notColored));
    return object;
}

void VoxelDioramaWorld::SetColoringCompleteStateOnlyStructure(bool completed) {
    if (!ObjectInfo.StructureObjectNames)
        return;
    // A copy: setting a look never changes the list, but the list is the scene's.
    const std::vector<std::string> names = *ObjectInfo.StructureObjectNames;
    for (const std::string& name : names)
        SetColoringCompleteState(name, completed, true);
}

void VoxelDioramaWorld::SetThemeObjectColoringStateAll(bool completed, bool includeColoringObjectNames,
                                                       bool includestructureObjectNames) {
    // Goes through the scene's objects, not the lists, so a listed name without an object is
    // simply never met. The setter then looks the object up by name again, which is why names must
    // be unique: of two objects called "Rock", both turns would reach the first.
    const auto transforms = ObjectInfo.CachedDioramaObjectTransforms();
    for (const auto& t : transforms) {
        if (!t)
            continue;
        const std::string name = t->GetGameObject()->Name();
        if (includeColoringObjectNames && Holds(ObjectInfo.ColoringObjectNames, name))
            SetColoringCompleteState(name, completed, true);
        if (includestructureObjectNames && Holds(ObjectInfo.StructureObjectNames, name))
            SetColoringCompleteState(name, completed, true);
    }
}

void VoxelDioramaWorld::SetColoringCompleteStateAllForceForTest(bool completed) {
    const auto transforms = ObjectInfo.CachedDioramaObjectTransforms();
    for (const auto& t : transforms) {
        if (!t)
            continue;
        const std::string name = t->GetGameObject()->Name();
        // An object named in both lists is set once here. The design-time material is put on
        // directly, so the shared copy isn't reset.
        if (Holds(ObjectInfo.ColoringObjectNames, name) || Holds(ObjectInfo.StructureObjectNames, name))
            SetColoringCompleteState(name, completed, false);
    }
}

Engine::GameObject* VoxelDioramaWorld::GetColoringObject(const std::string& objectName) const {
    auto it = coloringObjectRefs_.find(objectName);
    return it == coloringObjectRefs_.end() ? nullptr : it->second.coloringTargetObject.Get();
}

// Not a coroutine itself: the event system is asked at once, when the method is called, and the
// wrapper holds just the routine it got. Without an event system the caller still gets a routine
// it can await.
Engine::Routine VoxelDioramaWorld::PlayDioramaCompleteEvent() {
    if (!EventSystem)
        return RunToEnd(Engine::Routine());
    return RunToEnd(EventSystem->PlayDioramaCompleteEvent(this));
}

void VoxelDioramaWorld::EndDioramaCompleteEvent() {
    if (EventSystem)
        EventSystem->EndDioramaCompleteEvent(this);
}

void VoxelDioramaWorld::PlayDioramaCompleteStateOnlyEvent() {
    if (EventSystem)
        StartCoroutine(EventSystem->PlayDioramaCompleteStateOnlyEvent(this));
}

void VoxelDioramaWorld::InitializeDioramaCompleteStateOnlyEvent() {
    if (EventSystem)
        EventSystem->InitializeDioramaCompleteStateOnlyEvent(this);
}

Engine::Routine VoxelDioramaWorld::PlayObjectColoringFirstCompleteEvent(
    Engine::Ref<Engine::GameObject> targetObject) {
    if (!EventSystem)
        return RunToEnd(Engine::Routine());
    return RunToEnd(EventSystem->PlayColoringObjectCompleteEvent(this, targetObject));
}

void VoxelDioramaWorld::ResetCameraToInitialState() {
    if (EventSystem)
        StartCoroutine(EventSystem->PlayCameraResetEvent(this));
}

void VoxelDioramaWorld::PlayDioramaCompleteEvent_TestOnly() {
    if (Engine::Application::IsPlaying())
        StartCoroutine(PlayDioramaCompleteEvent());
}

void VoxelDioramaWorld::SwitchToColoingCompleteState_TestOnly() {
    if (Engine::Application::IsPlaying())
        SetColoringCompleteStateAllForceForTest(true);
}

void VoxelDioramaWorld::SwitchToColoingInCompleteState_TestOnly() {
    if (Engine::Application::IsPlaying())
        SetColoringCompleteStateAllForceForTest(false);
}

void VoxelDioramaWorld::PlayAutoCompleteObjects() {
    if (Engine::Application::IsPlaying() && EventSystem)
        StartCoroutine(EventSystem->PlayDioramaSpringEventSteps(this));
}

void VoxelDioramaWorld::Deserialize(Engine::FieldReader& fields) {
    fields.Read("controlCamera", controlCamera);
    if (const nlohmann::json* info = fields.Raw("ObjectInfo")) {
        if (info->is_object()) {
            Engine::FieldReader infoFields(*info, fields.Context(), fields.Place() + ".ObjectInfo");
            ObjectInfo.Deserialize(infoFields);
        } else {
            // A wrong type is reported, but the fields after it are still read.
            fields.Error("ObjectInfo", "expected an object");
        }
    }
    fields.Read("DioramaCanvasFG", DioramaCanvasFG);
    fields.Read("EventSystem", EventSystem);
    fields.Read("CompleteBGObjectImmediately", CompleteBGObjectImmediately);
}
