#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Status.h"

namespace Storage {

/// What reading a save file found.
enum class SaveReadState {
    Missing,              ///< neither the file nor a previous copy exists
    Read,                 ///< the file is whole
    RecoveredFromBackup,  ///< the file was missing or damaged; the previous good copy was read
    Damaged,              ///< the file and its previous copy are both missing or damaged
};

struct SaveReadResult {
    SaveReadState state = SaveReadState::Missing;
    std::vector<std::uint8_t> bytes;
    std::string message;  ///< what was wrong, for the log; empty when the file read cleanly
    bool HasData() const {
        return state == SaveReadState::Read || state == SaveReadState::RecoveredFromBackup;
    }
};

/// Whole save files as raw bytes, in the persistent data directory. On disk each file is framed by a 16-byte
/// header ("BRSV", format 1, payload length, CRC-32 of the payload) so that a damaged file is detected. A
/// write is atomic and first keeps the file it replaces as "<name>.bak" when that file is whole; a read of a
/// missing or damaged file falls back to that copy. A write also clears away the temporaries that earlier,
/// interrupted writes of the file left. Nothing is encrypted: a key built into the program would protect
/// nothing.
class SaveFacility {
public:
    static constexpr std::string_view DefaultFileName = "save.dat";
    static constexpr std::string_view BackupSuffix = ".bak";
    static constexpr std::string_view DamagedSuffix = ".damaged";
    static constexpr std::size_t HeaderSize = 16;
    /// Files of one name set aside at most: "<name>.damaged", then "<name>.damaged-2" and on.
    static constexpr int MaxSetAside = 1000;

    /// Files in the application's persistent data directory, looked up at each call.
    SaveFacility() = default;
    /// Files in a directory of the caller's choice.
    explicit SaveFacility(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// The default file, or a plain file name in the same directory ("gt.sav"); other names are refused.
    bool Exists() const { return Exists(DefaultFileName); }
    bool Exists(std::string_view name) const;
    SaveReadResult ReadBytes() const { return ReadBytes(DefaultFileName); }
    SaveReadResult ReadBytes(std::string_view name) const;
    Base::Status WriteBytes(std::span<const std::uint8_t> bytes) {
        return WriteBytes(DefaultFileName, bytes);
    }
    Base::Status WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);

    /// Moves the file (whatever stands at its name, a directory too) to "<name>.damaged", or to
    /// "<name>.damaged-2", "-3" ... when that is taken, and leaves the previous good copy alone: a file the
    /// caller cannot use is kept for inspection and no later save or set-aside replaces it. Nothing to move
    /// is success. Pass "<name>.bak" to set the previous copy aside.
    Base::Status SetAside(std::string_view name);
    Base::Status SetAside() { return SetAside(DefaultFileName); }

    std::filesystem::path PathOf(std::string_view name) const;

    /// The framed file of a payload, and the payload of a framed file (nothing, with the reason, when the
    /// file is not whole).
    static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> payload);
    static std::optional<std::vector<std::uint8_t>> Unframe(std::span<const std::uint8_t> file,
                                                            std::string& error);

private:
    std::filesystem::path Directory() const;
    std::optional<std::filesystem::path> directory_;
};

}  // namespace Storage
