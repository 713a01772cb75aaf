/*
 * Holds the preferences in a map that is filled from a JSON object on the first call of any method
 * and written back whole by each SetInt.
 */
#include "platform/storage/IntPreferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace Storage {

void IntPreferences::EnsureLoaded() {
    if (loaded_)
        return;
    // Set before the read, so a missing or unreadable file is tried once and later calls go on
    // with what is in memory.
    loaded_ = true;
    SaveReadResult read = facility_.ReadBytes(fileName_);
    // A message can come with good data too, as when the backup was read, so it is logged before
    // the data is looked at.
    if (!read.message.empty())
        Base::Log::Warning("Preferences: " + read.message);
    if (!read.HasData())
        return;
    try {
        auto j = nlohmann::json::parse(read.bytes.begin(), read.bytes.end());
        if (!j.is_object())
            throw std::runtime_error("not an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            // An unfit entry, such as a text, 1.5 or 3000000000, is passed over without losing the
            // others. As it never enters the map, the next SetInt writes the file without it.
            if (!it->is_number_integer())
                continue;
            auto v = it->get<long long>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                continue;
            values_[it.key()] = static_cast<int>(v);
        }
    } catch (const std::exception& e) {
        Base::Log::Warning("Preferences: " + fileName_ + " is not readable (" + e.what() +
                           "); using defaults");
        values_.clear();
    }
}

int IntPreferences::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool IntPreferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

Base::Status IntPreferences::SetInt(std::string_view key, int value) {
    EnsureLoaded();
    values_[std::string(key)] = value;
    nlohmann::json j = nlohmann::json::object();
    // Every key goes out again, since the write replaces the whole file.
    for (const auto& [k, v] : values_)
        j[k] = v;
    std::string text = j.dump();
    return facility_.WriteBytes(fileName_,
                                std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Storage
