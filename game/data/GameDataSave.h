#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Status.h"
#include "platform/storage/SaveFacility.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::GameData {

/// Writes the save blob whole and reads it whole through the save facility's default file. The blob is
/// little-endian: Int32 version (8), then the data service's sections.
///
/// A file that cannot be used (empty, damaged, data that ends inside a record, or a player the tables lack)
/// is set aside by the facility under a ".damaged" name of its own before anything else is written, and the
/// load reports it: the caller then starts a new game. When the file had a previous good copy, that copy is
/// loaded instead (and set aside too when it cannot be used either). When a file cannot be set aside, no
/// save of this object writes over it.
class GameDataSave {
public:
    /// The version every save is written with.
    static constexpr std::int32_t GameDataVersion = 8;

    /// What reading one blob found.
    enum class ReadResult {
        Loaded,
        /// The blob cannot be read; the game data is unchanged.
        Unreadable,
        /// The blob is fine but the tables lack its player's row; the game data is unchanged.
        TablesLackPlayer,
    };

    explicit GameDataSave(Storage::SaveFacility facility = Storage::SaveFacility())
        : facility_(std::move(facility)) {}

    /// True when the save facility's default save file (or its previous copy) exists.
    static bool DefaultSaveFileExists();

    /// The version of the file being read or last loaded; `GameDataVersion` when nothing was loaded.
    std::int32_t CurrentGameDataVersion() const { return _currentGameDataVersion; }

    /// Writes the whole save file; a failure (also when there is no player data yet, or when an unusable
    /// file could not be set aside) is returned, never thrown.
    Base::Status Save(const Service::GameDataService& service);
    /// Reads the save file into the service; true when it was loaded. Every copy that cannot be used is set
    /// aside and the problem logged. Never throws.
    bool Load(Service::GameDataService& service);

    /// Reads one blob into the service (nothing changes unless it is read whole); `problem` says what was
    /// wrong otherwise.
    ReadResult ReadBlob(Service::GameDataService& service, std::span<const std::uint8_t> bytes,
                        std::string& problem);

private:
    /// Sets the named file aside; when it cannot be moved, logs it and keeps later saves off it.
    void SetAside(std::string_view name);

    Storage::SaveFacility facility_;
    std::string keptUnusable_;  // an unusable file that could not be set aside; saves are refused
    std::int32_t _currentGameDataVersion = GameDataVersion;
};

}  // namespace Content::GameData
