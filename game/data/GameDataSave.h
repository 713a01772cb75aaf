#pragma once

#include <cstdint>

namespace Content::Service {
class GameDataService;
}

namespace Content::GameData {

/// Writes and reads the save file whole. This is the seam the game-data work fills (file format, the save
/// facility); the version field is final. Until then its file operations throw.
class GameDataSave {
public:
    /// The version every save is written with.
    static constexpr std::int32_t GameDataVersion = 8;

    /// True when the save facility's default save file exists.
    static bool DefaultSaveFileExists();

    /// The version of the file read by `Load`; `GameDataVersion` when nothing was read.
    std::int32_t CurrentGameDataVersion() const { return _currentGameDataVersion; }

    /// Writes the whole save file; a write failure is thrown to the caller.
    void Save(Service::GameDataService& service);
    /// Reads the save file into the service; a bad file is logged, never thrown.
    void Load(Service::GameDataService& service);

private:
    std::int32_t _currentGameDataVersion = GameDataVersion;
};

}  // namespace Content::GameData
