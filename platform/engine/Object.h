#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Shared liveness flag of one engine object; weak handles read it.
struct LifeToken {
    bool alive = true;
};

/// Base of everything the engine owns and destroys: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// The liveness flag weak handles share; it reads false once the object is gone.
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    /// True once Destroy was called on the object (it is removed at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Destroys a game object (with its children) or a component at the end of the current frame.
    static void Destroy(Object* object);
    /// Destroys after `seconds` of game time.
    static void Destroy(Object* object, float seconds);
    /// Destroys at once, running the teardown hooks now. Never call it on an object whose hook is running.
    static void DestroyImmediate(Object* object);

protected:
    std::string name_;

private:
    friend class World;
    std::shared_ptr<LifeToken> life_;
    bool destroyRequested_ = false;
};

}  // namespace Engine
