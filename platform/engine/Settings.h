#pragma once

#include <string>
#include <string_view>

#include "platform/base/Status.h"

namespace Engine {

/// The application's settings: addresses, hosts and identifiers that differ between builds and machines.
/// Read from "settings.json" in the resources (a flat JSON object of texts, numbers and booleans); each key
/// the file names can be overridden from the command line (`--set key=value`). Unknown keys read as the
/// caller's default.
class Settings {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    /// Overrides a key for this run.
    static void Set(std::string_view key, std::string value);
    /// Overrides a key from "key=value", as the command line gives it: the key must be one the settings file
    /// names, and the value of the kind its entry there has (a whole number, a number, true or false, or
    /// any text). A refusal says why and changes nothing.
    static Base::Status SetFromArgument(std::string_view assignment);
    /// Reads settings.json again and drops every override (tests).
    static void Reload();
};

}  // namespace Engine
