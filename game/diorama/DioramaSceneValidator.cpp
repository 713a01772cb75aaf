/*
 * Checks a loaded diorama world for set-up mistakes and returns them as text. Validate builds a
 * Checker for a single run, which looks at the camera rig, then the objects and their names
 * against the colouring object table, then the event lists down to each sequence. Nothing here
 * throws or repairs: each finding goes through Problem, which logs a warning and adds it to the
 * result, and an empty result means that none of these checks found anything. The enabled flag is
 * only kept here; Validate does not read it, so the caller has to ask IsEnabled first.
 */
#include "game/diorama/DioramaSceneValidator.h"

#include <set>
#include <string_view>

#include "game/data/ColoringObjectTable.h"
#include "game/data/Table.h"
#include "game/diorama/DioramaAllObjectTargetCompleteEventSeq.h"
#include "game/diorama/DioramaAudioPlayEventSequence.h"
#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/DioramaEventSteps.h"
#include "game/diorama/DioramaEventSystem.h"
#include "game/diorama/DioramaHealingMsgEventSequence.h"
#include "game/diorama/DioramaObjectSingleTargetEffectEventSequence.h"
#include "game/diorama/DioramaObjectSingleTargetTweenAnimEventSequence.h"
#include "game/diorama/DioramaSelfSingleTargetTweenAnimEventSequence.h"
#include "game/diorama/DioramaSelfSingleTargetTweenPathEventSequence.h"
#include "game/diorama/DioramaUIImageEventSequence.h"
#include "game/diorama/DioramaUIParticlesEventSequence.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/base/Log.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/touch/CameraMove.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"

namespace {

#ifdef BRIMLOW_DEVELOPER_BUILD
// Developer builds start with the checks on, all others with them off; SetEnabled can change
// either at run time.
constexpr bool DefaultEnabled = true;
#else
constexpr bool DefaultEnabled = false;
#endif

bool enabled = DefaultEnabled;

// Goes back to the default of the build, not simply to off, so that one test's SetEnabled does not
// carry over into the next.
void ResetForTests() {
    enabled = DefaultEnabled;
}

// The comma expression gives the constant a value, so that its initialisation registers the reset.
// Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool resetAdded = (Base::ResetRegistry::Add(&ResetForTests), true);

/// The file name of a template path without its extension, as the game names a colouring object's object.
std::string TemplateName(std::string_view path) {
    // "Objects/Farm.v2/Barn.prefab" becomes "Barn.prefab" and then "Barn". The folders are cut off
    // first, so a dot in a folder name does no harm, and only the last dot counts:
    // "Barn.big.prefab" gives "Barn.big".
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// Collects the findings of one run. It keeps a reference to the world, which must outlive it, and
// Run moves the list out, so each check needs a new Checker.
class Checker {
public:
    Checker(VoxelDioramaWorld& world, int dioramaId) : world_(world), dioramaId_(dioramaId) {
        Engine::Scene* scene = world.GetGameObject()->GetScene();
        // The scene's name starts every message; a world outside any scene is named by its own
        // object instead.
        scene_ = scene ? scene->Name() : world.ObjectName();
    }

    std::vector<std::string> Run() {
        // The three parts do not depend on one another: an early return in one still lets the next
        // one run.
        CheckRig();
        CheckObjects();
        CheckEvents();
        // A member is not moved by a plain return, so the move is spelled out to avoid copying the
        // list.
        return std::move(problems_);
    }

private:
    void Problem(const std::string& what) {
        std::string line = "Diorama scene '" + scene_ + "': " + what;
        // Logged before the move below, which leaves the line without its text.
        Base::Log::Warning(line);
        problems_.push_back(std::move(line));
    }

    void CheckRig() {
        Engine::Camera* camera = world_.ControlCamera();
        // The remaining rig checks, the canvas included, are left out without a camera, so a
        // missing camera gives a single message.
        if (!camera) {
            Problem("the world has no control camera");
            return;
        }
        if (!camera->GetComponent<Touch::CameraZoom>())
            Problem("the control camera has no CameraZoom");
        if (!camera->GetComponent<Touch::CameraMove>())
            Problem("the control camera has no CameraMove");
        // Zoom and move are expected on the camera's own object, but the rotation on its direct
        // parent.
        Engine::Transform* pivot = camera->GetTransform()->Parent();
        if (!pivot) {
            Problem("the control camera has no pivot above it");
        } else if (!pivot->GetComponent<Touch::PitchYaw>()) {
            Problem("the camera pivot '" + pivot->GetGameObject()->Name() + "' has no PitchYaw");
        }
        if (!world_.DioramaCanvasFG)
            Problem("the world has no foreground canvas (DioramaCanvasFG)");
    }

    void CheckObjects() {
        auto& info = world_.ObjectInfo;
        // Everything below concerns objects under the root, so nothing more is checked without
        // one.
        if (!info.ObjectRoot()) {
            Problem("the world has no object root");
            return;
        }
        if (!info.NotColoredMaterial)
            Problem("the world has no NotColoredMaterial");
        // Objects are looked up by name, so a second one with the same name would make the lookup
        // ambiguous. The insert fails from the second use on, so a name used three times is
        // reported twice. Empty transforms are skipped.
        std::set<std::string> seen;
        for (const auto& t : info.CachedDioramaObjectTransforms()) {
            if (t && !seen.insert(t->GetGameObject()->Name()).second)
                Problem("the name '" + t->GetGameObject()->Name() + "' is used twice under the object root");
        }
        // A missing list is one problem. An empty list is not reported as such, but the table
        // check then names each of this diorama's objects as not listed.
        if (!info.ColoringObjectNames) {
            Problem("the world has no ColoringObjectNames");
        } else {
            // The names are checked both ways: against the objects in the scene and against the
            // rows of the table.
            CheckNamed(*info.ColoringObjectNames, "colouring object");
            CheckAgainstTable(*info.ColoringObjectNames);
        }
        // This list and the two below are optional, so their absence is not reported.
        if (info.StructureObjectNames)
            CheckNamed(*info.StructureObjectNames, "structure");
        if (info.CompleteStateActiveObjects) {
            for (std::size_t i = 0; i < info.CompleteStateActiveObjects->size(); ++i) {
                if (!(*info.CompleteStateActiveObjects)[i])
                    Problem("CompleteStateActiveObjects[" + std::to_string(i) + "] is empty");
            }
        }
        if (info.CompleteEventActiveObjects) {
            for (std::size_t i = 0; i < info.CompleteEventActiveObjects->size(); ++i) {
                const auto& entry = (*info.CompleteEventActiveObjects)[i];
                // Both tests run for each entry, so one entry can give two messages. A delay of 0
                // is accepted.
                if (!entry.activeObject)
                    Problem("CompleteEventActiveObjects[" + std::to_string(i) + "] has no object");
                if (entry.Delay < 0.0f)
                    Problem("CompleteEventActiveObjects[" + std::to_string(i) + "] has a negative delay");
            }
        }
    }

    void CheckNamed(const std::vector<std::string>& names, const char* kind) {
        for (const std::string& name : names) {
            Engine::GameObject* object = world_.ObjectInfo.GetDioramaObject(name, false);
            if (!object) {
                Problem(std::string("the ") + kind + " '" + name +
                        "' is not an active object under the root");
                // The mesh test needs the object, so a name that was not found gives only the
                // message above.
                continue;
            }
            auto* filter = object->GetComponent<Engine::MeshFilter>();
            // The filter is tested before its mesh is read. A missing renderer, a missing filter
            // and a filter without a mesh all share one message.
            if (!object->GetComponent<Engine::Renderer>() || !filter || !filter->SharedMesh())
                Problem(std::string("the ") + kind + " '" + name + "' has no mesh renderer with a mesh");
        }
    }

    // Compares the scene's list with the table in both directions. With "Barn" and "Tree" listed
    // and rows for "Barn" and "Well", it reports "Well" as not in the list and "Tree" as named by
    // no row. The comparison is exact, so a difference in case counts as two names.
    void CheckAgainstTable(const std::vector<std::string>& names) {
        const std::set<std::string> listed(names.begin(), names.end());
        std::set<std::string> inTable;
        for (const auto& [id, row] : Table::ColoringObjectTable) {
            // The table holds the objects of all dioramas, so rows of the others are passed over.
            if (row->DioramaId != dioramaId_)
                continue;
            const std::string name = TemplateName(row->ObjectTemplateFilePath);
            inTable.insert(name);
            if (!listed.contains(name))
                Problem("the table's colouring object " + std::to_string(id) + " ('" + name +
                        "') is not in ColoringObjectNames");
        }
        // Goes through the set, not the vector, so a name listed twice is reported once.
        for (const std::string& name : listed) {
            if (!inTable.contains(name))
                Problem("ColoringObjectNames holds '" + name + "', which no colouring object of diorama " +
                        std::to_string(dioramaId_) + " names");
        }
    }

    void CheckEvents() {
        DioramaEventSystem* events = world_.EventSystem.Get();
        if (!events) {
            Problem("the world has no event system");
            return;
        }
        // Pairs each list with its field name, so that a message can say where to look. A list
        // that is not set is allowed and skipped below.
        const std::pair<const char*, DioramaEventSteps*> lists[] = {
            {"CompleteEventSteps", events->CompleteEventSteps.Get()},
            {"CompleteStateOnlyEventSteps", events->CompleteStateOnlyEventSteps.Get()},
            {"coloringObjectCompleteEventSteps", events->coloringObjectCompleteEventSteps.Get()},
            {"CameraResetEventSteps", events->CameraResetEventSteps.Get()},
            {"SpringEventSteps", events->SpringEventSteps.Get()},
        };
        for (const auto& [name, list] : lists) {
            if (list)
                CheckList(name, *list);
        }
    }

    void CheckList(const std::string& listName, const DioramaEventSteps& list) {
        for (std::size_t i = 0; i < list.EventSteps.size(); ++i) {
            // Places are built up level by level, so a finding reads like
            // "SpringEventSteps.EventSteps[2].eventSequences[0] is empty". The indices start at 0,
            // as in the lists themselves.
            const std::string place = listName + ".EventSteps[" + std::to_string(i) + "]";
            DioramaEventStep* step = list.EventSteps[i].Get();
            if (!step) {
                Problem(place + " is empty");
                continue;
            }
            // Three values share one message, which does not say which of them is below zero. Zero
            // itself passes.
            if (step->Duration < 0.0f || step->AutoDurationMin < 0.0f ||
                step->AutoCompleteStateChangeIntervalMinPerObj < 0.0f)
                Problem(place + " has a negative duration");
            for (std::size_t k = 0; k < step->eventSequences.size(); ++k) {
                const std::string at = place + ".eventSequences[" + std::to_string(k) + "]";
                if (DioramaEventSequenceBase* sequence = step->eventSequences[k].Get()) {
                    CheckSequence(at, *sequence);
                } else {
                    Problem(at + " is empty");
                }
            }
        }
    }

    // A template because the lists it is given may hold references to different types. An empty
    // list gives one message and the loop then has nothing to do; otherwise each empty entry is
    // reported by its index.
    template <class T>
    void CheckTemplates(const std::string& at, const std::vector<Engine::Ref<T>>& templates) {
        if (templates.empty())
            Problem(at + " has no tween templates");
        for (std::size_t i = 0; i < templates.size(); ++i) {
            if (!templates[i])
                Problem(at + " tween template " + std::to_string(i) + " is empty");
        }
    }

    void CheckEffect(const std::string& at, const DioramaObjectSingleTargetEffectEventSequence& effect) {
        // The template is tested before its component is asked for, and both cases share a
        // message.
        if (!effect.EffectTemplate || !effect.EffectTemplate->GetComponent<Engine::ParticleSystem>())
            Problem(at + " has no effect template with a particle system");
        // These two values serve as divisors for the effect's scale, so a count of zero or a ratio
        // that is not positive is reported.
        if (effect.EffectScaleRatioTargetVoxelCount == 0 || effect.DioramaImportScaleRatio <= 0.0f)
            Problem(at + " has no effect scale to divide by");
    }

    // Finds the sequence's real type by trying one cast after another, and the first that fits
    // decides the check. A type derived from another one in this chain must therefore stand before
    // its base, or the base's check would take it. A sequence that fits none of the types is
    // accepted without a message.
    void CheckSequence(const std::string& at, DioramaEventSequenceBase& sequence) {
        if (auto* reveal = dynamic_cast<DioramaAllObjectTargetCompleteEventSeq*>(&sequence)) {
            CheckTemplates(at, reveal->TweenAnimations);
            if (!reveal->completeEffectSequence)
                Problem(at + " has no completeEffectSequence");
            else
                CheckEffect(at + ".completeEffectSequence", *reveal->completeEffectSequence);
        } else if (auto* all =
                       dynamic_cast<DioramaColoringObjectAllTargetTweenAnimEventSequence*>(&sequence)) {
            CheckTemplates(at, all->TweenAnimations);
        } else if (auto* single = dynamic_cast<DioramaObjectSingleTargetTweenAnimEventSequence*>(&sequence)) {
            CheckTemplates(at, single->TweenAnimations);
        } else if (auto* effect = dynamic_cast<DioramaObjectSingleTargetEffectEventSequence*>(&sequence)) {
            CheckEffect(at, *effect);
        } else if (auto* anim = dynamic_cast<DioramaSelfSingleTargetTweenAnimEventSequence*>(&sequence)) {
            if (anim->TargetTweenAnimId.empty())
                Problem(at + " has no TargetTweenAnimId");
        } else if (auto* path = dynamic_cast<DioramaSelfSingleTargetTweenPathEventSequence*>(&sequence)) {
            if (path->TargetTweenPathId.empty())
                Problem(at + " has no TargetTweenPathId");
        } else if (auto* message = dynamic_cast<DioramaHealingMsgEventSequence*>(&sequence)) {
            if (message->HealingMsgViewTemplateResourcesPath.empty())
                Problem(at + " has no HealingMsgViewTemplateResourcesPath");
        } else if (auto* audio = dynamic_cast<DioramaAudioPlayEventSequence*>(&sequence)) {
            if (audio->AudioID.empty())
                Problem(at + " has no AudioID");
        } else if (auto* image = dynamic_cast<DioramaUIImageEventSequence*>(&sequence)) {
            if (!image->uiImageObjTemplate)
                Problem(at + " has no uiImageObjTemplate");
        } else if (auto* particles = dynamic_cast<DioramaUIParticlesEventSequence*>(&sequence)) {
            if (!particles->UIParticlesObjectTemplate)
                Problem(at + " has no UIParticlesObjectTemplate");
        }
    }

    VoxelDioramaWorld& world_;
    int dioramaId_;
    std::string scene_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> DioramaSceneValidator::Validate(VoxelDioramaWorld& world, int dioramaId) {
    // The Checker is a temporary, so the world only has to stay alive during this call. The result
    // is the caller's own and holds no reference to the world.
    return Checker(world, dioramaId).Run();
}

bool DioramaSceneValidator::IsEnabled() {
    return enabled;
}

void DioramaSceneValidator::SetEnabled(bool on) {
    // Holds for later IsEnabled calls until it is set again or the test reset restores the
    // default.
    enabled = on;
}
