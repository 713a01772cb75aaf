#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The application's settings: addresses, hosts and identifiers that differ between builds and machines.
/// Read from "settings.json" in the resources (a flat JSON object of texts and numbers); any key can be
/// overridden from the command line (`--set key=value`). Unknown keys read as the caller's default.
class Settings {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    /// Overrides a key for this run.
    static void Set(std::string_view key, std::string value);
    /// Parses "key=value"; false when there is no '='.
    static bool SetFromArgument(std::string_view assignment);
    /// Reads settings.json again and drops every override (tests).
    static void Reload();
};

}  // namespace Engine
