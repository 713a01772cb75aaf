#pragma once

namespace Engine {

class Scene;

/// Advances pending scene loads and unloads; the frame loop calls it once per frame. Internal to the engine.
class SceneOperations {
public:
    static void Process();
    static void Clear();
    static void MarkLoaded(Scene& scene);
};

}  // namespace Engine
