#include "platform/engine/Settings.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace Engine {
namespace {

struct State {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

State& S() {
    static State state;
    return state;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded)
        return;
    s.loaded = true;
    std::string error;
    auto bytes = Resources::Source()->Read("settings.json", &error);
    if (!bytes)
        return;  // no settings file: every key reads as its default
    try {
        auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it->is_string()) {
                s.values.emplace(it.key(), it->get<std::string>());
            } else if (it->is_number() || it->is_boolean()) {
                s.values.emplace(it.key(), it->dump());
            }
        }
    } catch (const std::exception& e) {
        Base::Log::Error(std::string("settings.json: ") + e.what());
    }
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    return it == S().values.end() ? std::string(fallback) : it->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
    std::string text = GetString(key);
    if (text.empty())
        return fallback;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

void Settings::Set(std::string_view key, std::string value) {
    EnsureLoaded();
    S().values[std::string(key)] = std::move(value);
}

bool Settings::SetFromArgument(std::string_view assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return false;
    Set(assignment.substr(0, eq), std::string(assignment.substr(eq + 1)));
    return true;
}

void Settings::Reload() {
    S() = State();
}

}  // namespace Engine
