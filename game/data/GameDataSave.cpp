/*
 * Turns the game data into one versioned blob and back, and decides which copy on disk is used.
 * Loading tries the default file first, then its previous copy; a copy that fails goes through
 * SetAside before the next step. ReadBlob does the decoding for both attempts and reports by
 * result code, so the recovery stays in Load. A copy that could not be moved leaves its name in
 * keptUnusable_, which makes Save refuse from then on.
 */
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

}  // namespace

bool GameDataSave::DefaultSaveFileExists() {
    return Storage::SaveFacility().Exists();
}

Base::Status GameDataSave::Save(const Service::GameDataService& service) {
    if (!service.IsPossibleSave())
        return Base::Status::Fail("no player data to save");
    if (!keptUnusable_.empty())
        return Base::Status::Fail("a save file the game cannot use stands in the way (" + keptUnusable_ +
                                  "); it is not written over");
    Base::ByteWriter writer;
    // The current version is written even after loading an older file, because the service writes
    // one layout only.
    writer.WriteInt32(GameDataVersion);
    service.Save(writer);
    return facility_.WriteBytes(writer.Bytes());
}

void GameDataSave::SetAside(std::string_view name) {
    Base::Status aside = facility_.SetAside(name);
    if (aside)
        return;
    Log().Error("Cannot set the save file aside: " + aside.Message());
    // Nothing in this class clears the name again, so the refusal lasts as long as the object; a
    // second failure replaces the name shown in the message.
    keptUnusable_ = std::string(name);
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
        // Set before the service loads, so code that asks during the load sees the file's version:
        // a version 4 file answers 4 while loading and afterwards, but 8 again if the load fails.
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
    const std::string file(Storage::SaveFacility::DefaultFileName);
    const std::string previousCopy = file + std::string(Storage::SaveFacility::BackupSuffix);
    Storage::SaveReadResult read = facility_.ReadBytes();
    if (read.state == Storage::SaveReadState::Missing) {
        Warn("there is no save file");
        return false;
    }
    // Every copy the game cannot use goes aside before anything is written: the new game's first saves
    // would otherwise replace the file and then its previous copy.
    if (read.state == Storage::SaveReadState::Damaged) {
        Warn(read.message + "; the file is set aside");
        SetAside(file);
        SetAside(previousCopy);
        return false;
    }
    bool fromPreviousCopy = read.state == Storage::SaveReadState::RecoveredFromBackup;
    if (fromPreviousCopy) {
        // The facility read the previous good copy; the damaged file is kept for inspection.
        Log().Warn("Save file damaged, loading its previous copy: " + read.message);
        // A failure here does not stop the load: the previous copy's data can still be played,
        // while Save stays refused.
        SetAside(file);
    }

    std::string problem;
    if (ReadBlob(service, read.bytes, problem) == ReadResult::Loaded)
        return true;
    Warn(problem + "; the file is set aside");
    SetAside(fromPreviousCopy ? previousCopy : file);
    // After a recovery there is no further copy to try, and a file still in its place would only
    // be read again.
    if (fromPreviousCopy || !keptUnusable_.empty())
        return false;
    // The unusable file is out of the way: its previous copy, when there is one, is the game.
    Storage::SaveReadResult previous = facility_.ReadBytes();
    if (previous.state == Storage::SaveReadState::Damaged)
        SetAside(previousCopy);
    if (previous.state != Storage::SaveReadState::RecoveredFromBackup)
        return false;
    problem.clear();
    if (ReadBlob(service, previous.bytes, problem) == ReadResult::Loaded) {
        Log().Warn("Loaded the previous copy of the save file");
        return true;
    }
    Warn("previous copy: " + problem + "; it is set aside");
    SetAside(previousCopy);
    return false;
}

}  // namespace Content::GameData
