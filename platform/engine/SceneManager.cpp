/*
 * Loads, unloads and looks up scenes, keeping the loaded ones in World and the asynchronous
 * requests in one static queue. LoadSceneAsync and UnloadSceneAsync only append to that queue and
 * return an operation; SceneOperations::Process later reads the scene file where needed, waits for
 * permission to activate, and carries the request out. LoadScene bypasses the queue, but both ways
 * meet in Activate, which clears the old scenes in single mode, adds the new one and fills it from
 * its template. The queue has no lock, so calls must stay on one thread.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/SceneOperations.h"
#include "platform/engine/detail/World.h"

namespace Engine {
namespace {

// One queued load or unload. An unload uses only target; a load uses the name, path, index and
// mode, with source staying null until its file has been read.
struct PendingOperation {
    bool unload = false;
    std::shared_ptr<AsyncOperation> op;
    std::string name;
    std::string path;
    int buildIndex = -1;
    std::shared_ptr<const Template> source;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> target;
    std::int64_t startFrame = 0;
};

std::vector<PendingOperation>& Pending() {
    static std::vector<PendingOperation> pending;
    return pending;
}

struct SceneAddress {
    std::string name;
    std::string path;
    int buildIndex = -1;
};

// Splits at the last slash: "Levels/Forest" gives the name "Forest" and keeps its path, while a
// bare "Forest" gets the path "Scenes/Forest". The build index is looked up by the bare name and
// stays -1 when the list does not hold it.
SceneAddress Resolve(std::string_view nameOrPath) {
    SceneAddress a;
    std::string s(nameOrPath);
    auto slash = s.rfind('/');
    a.name = slash == std::string::npos ? s : s.substr(slash + 1);
    a.path = slash == std::string::npos ? "Scenes/" + s : s;
    const auto& scenes = SceneManager::BuildScenes();
    auto it = std::find(scenes.begin(), scenes.end(), a.name);
    if (it != scenes.end())
        a.buildIndex = static_cast<int>(it - scenes.begin());
    return a;
}

/// The scene template at `path`, or null with the reason in `error`.
std::shared_ptr<const Template> LoadSceneFile(const std::string& path, std::string& error) {
    auto source = Assets::Load<Template>(Resources::Source(), path, &error);
    if (source && !source->IsScene()) {
        error = path + " is not a scene file";
        return nullptr;
    }
    return source;
}

/// A new loaded scene, made the active one when there is none.
Scene* AddScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<Scene>(std::move(name), std::move(path), buildIndex);
    Scene* raw = scene.get();
    SceneOperations::MarkLoaded(*raw);
    World::Scenes().push_back(std::move(scene));
    if (!World::ActiveScene())
        World::SetActiveScene(raw);
    return raw;
}

// The source must already be read, because single mode destroys the current scenes first and
// nothing here could bring them back. The new scene is registered, and in single mode made active,
// before its objects are instantiated, so code run by them already finds it.
Scene* Activate(const std::shared_ptr<const Template>& source, const std::string& name,
                const std::string& path, int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!World::Scenes().empty())
            World::DestroyScene(World::Scenes().back().get());
    }
    Scene* raw = AddScene(name, path, buildIndex);
    if (mode == LoadSceneMode::Single)
        World::SetActiveScene(raw);
    InstantiateScene(source, raw);
    return raw;
}

}  // namespace

void SceneOperations::MarkLoaded(Scene& scene) {
    scene.loaded_ = true;
}

void SceneOperations::Process() {
    auto& pending = Pending();
    std::int64_t frame = Time::GetFrameCount();
    // Hooks run by a load or unload may queue further operations, so take each one out before running it.
    for (std::size_t i = 0; i < pending.size();) {
        // A request waits for a later frame than the one that queued it: queued in frame 10, it is
        // handled in frame 11 at the earliest. This also holds back requests queued by hooks
        // during this very loop.
        if (pending[i].startFrame >= frame) {
            ++i;
            continue;
        }
        if (!pending[i].unload && !pending[i].source) {
            PendingOperation& p = pending[i];
            std::string error;
            p.source = LoadSceneFile(p.path, error);
            if (!p.source) {
                Base::Log::Error("Loading scene '" + p.name + "' failed: " + error);
                // Keeps the operation alive past the erase, which invalidates p. Completing comes
                // last, when the queue is consistent again.
                auto op = p.op;
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                op->Complete(error);
                continue;
            }
        }
        // Read (or handed over already read, for a bundle's scene): ready to activate.
        if (!pending[i].unload)
            pending[i].op->SetProgress(0.9f);
        // Progress stays at 0.9 while activation is held back. The entry keeps its source, so the
        // file is not read again next time, and later entries may overtake it.
        if (!pending[i].unload && !pending[i].op->AllowSceneActivation()) {
            ++i;
            continue;
        }
        PendingOperation done = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (done.unload) {
            // The reference may have gone empty since the request, for example when a single-mode
            // load destroyed the scene first; the operation then still completes.
            if (Scene* scene = done.target.Get())
                World::DestroyScene(scene);
        } else {
            Activate(done.source, done.name, done.path, done.buildIndex, done.mode);
        }
        done.op->Complete();
    }
}

void SceneOperations::Clear() {
    Pending().clear();
}

Scene* SceneManager::CreateScene(std::string name) {
    return AddScene(std::move(name), "", -1);
}

Scene* SceneManager::GetActiveScene() {
    return World::ActiveScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == World::PersistentScene())
        return false;
    World::SetActiveScene(scene);
    return true;
}

int SceneManager::SceneCount() {
    return static_cast<int>(World::Scenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Scenes()) {
        if (s->Name() == name)
            return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : World::Scenes()) {
        if (s->BuildIndex() == buildIndex)
            return s.get();
    }
    return nullptr;
}

// Nothing is read here, so a bad name shows up only through the operation, once Process has tried
// the file.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath,
                                                             LoadSceneMode mode) {
    SceneAddress a = Resolve(nameOrPath);
    PendingOperation p;
    p.op = std::make_shared<AsyncOperation>();
    p.name = a.name;
    p.path = a.path;
    p.buildIndex = a.buildIndex;
    p.mode = mode;
    p.startFrame = Time::GetFrameCount();
    auto op = p.op;
    Pending().push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::shared_ptr<const Template> sceneTemplate,
                                                             std::string name, LoadSceneMode mode) {
    PendingOperation p;
    p.op = std::make_shared<AsyncOperation>();
    p.name = std::move(name);
    // Must be read before the next statement moves the template away.
    p.path = sceneTemplate ? sceneTemplate->File() : std::string();
    p.source = std::move(sceneTemplate);
    p.mode = mode;
    p.startFrame = Time::GetFrameCount();
    auto op = p.op;
    // A missing or wrong template fails at once without being queued; the caller still gets a
    // non-null operation, already completed with the error.
    if (!p.source || !p.source->IsScene()) {
        Base::Log::Error("Loading scene '" + p.name + "' failed: no scene template");
        op->Complete("no scene template");
        return op;
    }
    Pending().push_back(std::move(p));
    return op;
}

Scene* SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    SceneAddress a = Resolve(nameOrPath);
    std::string error;
    // Reading comes before Activate, so a failed load leaves the current scenes untouched even in
    // single mode.
    auto source = LoadSceneFile(a.path, error);
    if (!source) {
        Base::Log::Error("Loading scene '" + a.name + "' failed: " + error);
        return nullptr;
    }
    return Activate(source, a.name, a.path, a.buildIndex, mode);
}

// Only queues the request: the scene stays loaded and usable until Process destroys it in a later
// frame. The persistent scene is refused as well.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == World::PersistentScene() || SceneCount() <= 1)
        return nullptr;
    PendingOperation p;
    p.unload = true;
    p.op = std::make_shared<AsyncOperation>();
    p.target = Ref<Scene>(scene);
    p.startFrame = Time::GetFrameCount();
    auto op = p.op;
    Pending().push_back(std::move(p));
    return op;
}

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) {
    if (!root || !scene || root->Parent())
        return;
    // Taken before detaching, because the owner can affect the hierarchy state. Comparing it with
    // the state after the move runs the activation or deactivation pass only when the state really
    // changed.
    bool wasActive = root->ActiveInHierarchy();
    auto owned = World::DetachFromOwner(root);
    if (!owned)
        return;
    World::AddRoot(scene, std::move(owned));
    if (wasActive && !root->ActiveInHierarchy())
        World::DeactivateSubtree(root);
    if (!wasActive && root->ActiveInHierarchy())
        World::ActivateSubtree(root);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Climbs to the topmost parent, since MoveGameObjectToScene ignores objects that have one;
    // passing a child therefore keeps its whole tree.
    GameObject* root = object;
    while (root->Parent())
        root = root->Parent();
    MoveGameObjectToScene(root, World::PersistentScene());
}

const std::vector<std::string>& SceneManager::BuildScenes() {
    static std::vector<std::string> scenes;
    static std::filesystem::path loadedFrom;
    // The list is cached per resource root. The root is recorded before reading, so a missing or
    // malformed file is not tried again until the root changes. A change refills the same vector,
    // so references returned earlier see the new content.
    if (loadedFrom != Resources::Root()) {
        loadedFrom = Resources::Root();
        scenes.clear();
        std::string error;
        auto bytes = Resources::Source()->Read("Scenes/BuildSettings.json", &error);
        if (bytes) {
            try {
                auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
                // Names read before a faulty entry stay in the list; a missing "scenes" key throws
                // and leaves it empty.
                for (const auto& name : j.at("scenes"))
                    scenes.push_back(name.get<std::string>());
            } catch (const std::exception& e) {
                Base::Log::Error(std::string("Scenes/BuildSettings.json: ") + e.what());
            }
        }
    }
    return scenes;
}

}  // namespace Engine
