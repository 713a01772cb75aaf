#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Template;
}

/// One pool queue as a template sets it: its key, the object it copies, how many objects it may make and
/// how many it makes up front.
struct QueueLinks {
    std::string templateType;
    std::shared_ptr<const Engine::Template> template_;  ///< "template" in a template file
    std::int32_t spawnLimit = 0;
    std::int32_t primerAmount = 0;
};
