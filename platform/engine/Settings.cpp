/*
 * Keeps the application's settings as text in one static State, filled from settings.json at the
 * first access. Beside each value from the file it records the kind of its JSON entry, and
 * SetFromArgument checks command-line values against that before handing them to Set. Getters read
 * the merged result, so an override simply replaces the file's text. Reload empties the state, and
 * the next access reads the file again.
 */
#include "platform/engine/Settings.h"

#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace Engine {
namespace {

/// What the settings file holds under a key, which a command-line value must match.
enum class Kind { Text, WholeNumber, Number, Boolean };

// Kinds holds only keys from the file, while values also takes keys added by Set. The transparent
// comparator allows lookup by string_view without building a string.
struct State {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, Kind, std::less<>> kinds;
};

const char* Describe(Kind kind) {
    switch (kind) {
        case Kind::WholeNumber:
            return "a whole number";
        case Kind::Number:
            return "a number";
        case Kind::Boolean:
            return "true or false";
        case Kind::Text:
            break;
    }
    return "text";
}

// The whole text must be consumed, so "12px", " 12" and "+12" are refused as numbers, as is a
// value out of range. The isfinite test is needed because from_chars also accepts "inf" and "nan".
bool Fits(Kind kind, std::string_view value) {
    const char* first = value.data();
    const char* last = value.data() + value.size();
    switch (kind) {
        case Kind::WholeNumber: {
            long long whole = 0;
            auto [end, ec] = std::from_chars(first, last, whole);
            return !value.empty() && ec == std::errc() && end == last;
        }
        case Kind::Number: {
            double number = 0;
            auto [end, ec] = std::from_chars(first, last, number);
            return !value.empty() && ec == std::errc() && end == last && std::isfinite(number);
        }
        case Kind::Boolean:
            return value == "true" || value == "false";
        case Kind::Text:
            break;
    }
    return true;
}

State& S() {
    static State state;
    return state;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded)
        return;
    // Set before reading, so a missing or broken file is tried once and not at every lookup.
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
                s.kinds.emplace(it.key(), Kind::Text);
            } else if (it->is_number() || it->is_boolean()) {
                s.values.emplace(it.key(), it->dump());
                // The spelling in the file decides: 30 makes a whole number, which later refuses
                // "2.5", while 30.0 makes a number and accepts both. Nulls, arrays and nested
                // objects are skipped and stay unknown keys.
                s.kinds.emplace(it.key(), it->is_boolean()        ? Kind::Boolean
                                          : it->is_number_float() ? Kind::Number
                                                                  : Kind::WholeNumber);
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

// An empty, non-numeric or out-of-range text gives the fallback. Since stoi stops at the first
// character it cannot use, "1.5" reads as 1.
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

Base::Status Settings::SetFromArgument(std::string_view assignment) {
    // The first equals sign splits, so "query=a=b" sets "query" to "a=b". An empty value passes
    // for text only.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return Base::Status::Fail("'" + std::string(assignment) + "' is not KEY=VALUE");
    const std::string_view key = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    EnsureLoaded();
    auto kind = S().kinds.find(key);
    if (kind == S().kinds.end()) {
        std::string known;
        for (const auto& [name, ignored] : S().kinds)
            known += (known.empty() ? "" : ", ") + name;
        return Base::Status::Fail(
            "unknown setting '" + std::string(key) + "'" +
            (known.empty() ? "; the settings file names none" : "; the settings are " + known));
    }
    if (!Fits(kind->second, value)) {
        return Base::Status::Fail("setting '" + std::string(key) + "' takes " + Describe(kind->second) +
                                  ", not '" + std::string(value) + "'");
    }
    Set(key, std::string(value));
    return Base::Status::Ok();
}

void Settings::Reload() {
    S() = State();
}

}  // namespace Engine
