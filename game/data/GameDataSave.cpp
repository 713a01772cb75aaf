#include "game/data/GameDataSave.h"

#include <exception>

#include "game/data/GameDataService.h"
#include "game/data/SaveDataReader.h"
#include "platform/base/ByteReader.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameData {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<GameDataSave>();
}

void Warn(const std::string& problem) {
    if (Log().IsWarnEnabled())
        Log().Warn("Load failed," + problem);
}

/// Moves the save file aside; false, logged, when it cannot be moved.
bool SetAside(Storage::SaveFacility& facility) {
    Base::Status aside = facility.SetAside();
    if (!aside)
        Log().Error("Cannot set the save file aside: " + aside.Message());
    return static_cast<bool>(aside);
}

}  // namespace

bool GameDataSave::DefaultSaveFileExists() {
    return Storage::SaveFacility().Exists();
}

Base::Status GameDataSave::Save(const Service::GameDataService& service) {
    if (!service.IsPossibleSave())
        return Base::Status::Fail("no player data to save");
    Base::ByteWriter writer;
    writer.WriteInt32(GameDataVersion);
    service.Save(writer);
    return facility_.WriteBytes(writer.Bytes());
}

GameDataSave::ReadResult GameDataSave::ReadBlob(Service::GameDataService& service,
                                                std::span<const std::uint8_t> bytes, std::string& problem) {
    if (bytes.empty()) {
        problem = "the save file is empty";
        return ReadResult::Unreadable;
    }
    try {
        SaveDataReader reader(bytes);
        std::int32_t version = reader.ReadInt32("version");
        _currentGameDataVersion = version;
        reader.SetVersion(version);
        Base::Status loaded = service.Load(reader);
        if (loaded)
            return ReadResult::Loaded;
        problem = loaded.Message();
        _currentGameDataVersion = GameDataVersion;
        return ReadResult::TablesLackPlayer;
    } catch (const std::exception& e) {
        problem = e.what();
        _currentGameDataVersion = GameDataVersion;
        return ReadResult::Unreadable;
    }
}

bool GameDataSave::Load(Service::GameDataService& service) {
    Storage::SaveReadResult read = facility_.ReadBytes();
    std::string problem;
    if (read.state == Storage::SaveReadState::Missing) {
        Warn("there is no save file");
        return false;
    }
    if (read.state == Storage::SaveReadState::Damaged) {
        Warn(read.message + "; the file is set aside");
        SetAside(facility_);
        return false;
    }
    if (read.state == Storage::SaveReadState::RecoveredFromBackup) {
        // The facility read the previous good copy; the damaged file is kept for inspection.
        Log().Warn("Save file damaged, loading its previous copy: " + read.message);
        SetAside(facility_);
    }

    ReadResult result = ReadBlob(service, read.bytes, problem);
    if (result == ReadResult::Loaded)
        return true;
    if (result == ReadResult::TablesLackPlayer) {
        Warn(problem + "; the save file is left as it is");
        return false;
    }
    Warn(problem + "; the file is set aside");
    if (!SetAside(facility_) || read.state != Storage::SaveReadState::Read)
        return false;
    // The unreadable file is out of the way: its previous copy, when there is one, is the game.
    Storage::SaveReadResult previous = facility_.ReadBytes();
    if (previous.state != Storage::SaveReadState::RecoveredFromBackup)
        return false;
    problem.clear();
    if (ReadBlob(service, previous.bytes, problem) == ReadResult::Loaded) {
        Log().Warn("Loaded the previous copy of the save file");
        return true;
    }
    Warn("previous copy: " + problem);
    return false;
}

}  // namespace Content::GameData
