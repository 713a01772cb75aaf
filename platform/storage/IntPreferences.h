#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Status.h"
#include "platform/storage/SaveFacility.h"

namespace Storage {

/// Whole-number preferences by key (the settings switches), kept in a small file of their own through the
/// save facility. The file is read on first use; every change is written at once.
class IntPreferences {
public:
    static constexpr std::string_view DefaultFileName = "prefs.dat";

    explicit IntPreferences(SaveFacility facility = SaveFacility(),
                            std::string fileName = std::string(DefaultFileName))
        : facility_(std::move(facility)), fileName_(std::move(fileName)) {}

    /// The stored value, or `defaultValue` when the key has none.
    int GetInt(std::string_view key, int defaultValue);
    bool HasKey(std::string_view key);
    /// Stores the value and writes the file; the value stays set for this run even when the write fails.
    Base::Status SetInt(std::string_view key, int value);

private:
    void EnsureLoaded();

    SaveFacility facility_;
    std::string fileName_;
    bool loaded_ = false;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace Storage
