/*
 * Forwards text to Base::Log at the matching level, but only while the switch shared by all three
 * methods is on.
 */
#include "platform/engine/Debug.h"

#include "platform/base/Log.h"

namespace Engine {

void Debug::Log(std::string_view text) {
    if (enabled_)
        Base::Log::Write(Base::LogLevel::Info, "", text);
}

void Debug::LogWarning(std::string_view text) {
    if (enabled_)
        Base::Log::Write(Base::LogLevel::Warning, "", text);
}

void Debug::LogError(std::string_view text) {
    if (enabled_)
        Base::Log::Write(Base::LogLevel::Error, "", text);
}

}  // namespace Engine
