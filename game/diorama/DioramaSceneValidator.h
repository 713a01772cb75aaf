#pragma once

#include <string>
#include <vector>

class VoxelDioramaWorld;

/// Checks what a diorama scene must hold: the world's camera rig, root, material, canvas and event system;
/// the colouring objects named as the colouring-object table names the diorama's templates, each found
/// under the root with a mesh to draw, like the structures; the objects of the finished diorama; and event
/// lists whose steps and sequences are set and configured. Each problem is one warning line naming the scene.
/// The world runs it when it is bound to its diorama, in developer builds and in tests.
class DioramaSceneValidator {
public:
    /// The problems found (none for a sound scene), each also logged.
    static std::vector<std::string> Validate(VoxelDioramaWorld& world, int dioramaId);

    /// On in developer builds (every build type but Release); tests switch it on themselves.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};
