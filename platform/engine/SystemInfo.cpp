/*
 * Gathers descriptive strings about the machine and keeps a random identifier for the
 * installation. The identifier is read back from the persistent data directory if a valid one is
 * there, otherwise generated and stored before it is returned.
 */
#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>

#include <random>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"

namespace Engine {
namespace {

constexpr const char* IdentifierFile = "device-id";
constexpr std::size_t IdentifierLength = 32;

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here; substr would throw on npos.
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " X1\n", first is 1 and last is 2, so two characters are kept.
    return text.substr(first, last - first + 1);
}

bool IsIdentifier(const std::string& text) {
    return text.size() == IdentifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    auto name = Base::Files::ReadText("/sys/devices/virtual/dmi/id/product_name");
    std::string model = name ? Trimmed(*name) : std::string();
    return model.empty() ? "Desktop" : model;
}

std::string SystemInfo::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0)
        return "Unknown";
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    const auto file = Application::PersistentDataPath() / IdentifierFile;
    if (auto stored = Base::Files::ReadText(file)) {
        std::string identifier = Trimmed(*stored);
        // Content of another length or with other characters, such as uppercase digits, is ignored
        // and replaced below.
        if (IsIdentifier(identifier))
            return identifier;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identifier;
    for (std::size_t i = 0; i < IdentifierLength; ++i)
        identifier += Hex[digit(device)];
    if (auto status = Base::Files::WriteAtomic(file, identifier); !status) {
        Base::Log::Warning("Cannot keep the installation identifier: " + status.Message());
        // An identifier that was not stored would differ on the next call, so none is returned.
        return {};
    }
    return identifier;
}

}  // namespace Engine
