#pragma once

#include "platform/engine/Component.h"

class DioramaEventStep;
class VoxelDioramaWorld;

namespace Engine {
class GameObject;
}

/// The base of every event sequence: a scene component that an event step initialises, plays and ends.
/// Sequences that need time start routines on their own component; the step never waits for them. An
/// operation a sequence does not override does nothing.
class DioramaEventSequenceBase : public Engine::Component {
public:
    /// Prepares for a play: whenever the owning step is initialised (before every play of its list, and
    /// alone for the completed-state list of a diorama that is not completed).
    virtual void Initialize(DioramaEventStep* /*parentDioramaEventStep*/,
                            VoxelDioramaWorld* /*voxelDioramaWorld*/) {}
    /// Starts the sequence. The target is the confirmed colouring object in the object-complete event and
    /// null in every other event.
    virtual void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
                      Engine::GameObject* optionalSingleTargetObject) = 0;
    /// Nothing calls it; no sequence does anything on it.
    virtual void Stop() {}
    /// The diorama-complete event has ended.
    virtual void Ended() {}
};
