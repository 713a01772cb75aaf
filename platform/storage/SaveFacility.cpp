/*
 * Stores named files as a checksummed frame around the payload and keeps the previous good copy
 * beside each one. A write first moves a whole current file's content to the backup, or sets a
 * damaged one aside, and then replaces the current file; a read takes the current file and falls
 * back to the backup. Both judge a file by Unframe, so a copy counts as good only if its header,
 * length and checksum agree. Names are checked to be plain file names before the disk is touched.
 */
#include "platform/storage/SaveFacility.h"

#include <zlib.h>

#include <algorithm>

#include "platform/base/ByteReader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"

namespace Storage {
namespace {

constexpr std::uint8_t Magic[4] = {'B', 'R', 'S', 'V'};
constexpr std::uint16_t FormatVersion = 1;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // This call gives the checksum's starting value, which is also the result for an empty
    // payload.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; feed large buffers in pieces.
    std::size_t at = 0;
    while (at < bytes.size()) {
        auto piece = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        crc = crc32(crc, bytes.data() + at, piece);
        at += piece;
    }
    return static_cast<std::uint32_t>(crc);
}

/// The payload of one file on disk, or why there is none.
std::optional<std::vector<std::uint8_t>> ReadFramed(const std::filesystem::path& path, std::string& error) {
    std::string readError;
    auto file = Base::Files::ReadAll(path, &readError);
    if (!file) {
        error = readError;
        return std::nullopt;
    }
    std::string frameError;
    auto payload = SaveFacility::Unframe(*file, frameError);
    if (!payload)
        error = path.filename().string() + ": " + frameError;
    return payload;
}

}  // namespace

std::filesystem::path SaveFacility::Directory() const {
    return directory_ ? *directory_ : Engine::Application::PersistentDataPath();
}

// Joins without checking the name; the methods below that touch the disk check it first.
std::filesystem::path SaveFacility::PathOf(std::string_view name) const {
    return Directory() / std::string(name);
}

bool SaveFacility::Exists(std::string_view name) const {
    if (!Base::Files::IsPlainFileName(name))
        return false;
    std::filesystem::path path = PathOf(name);
    // A backup alone counts, because ReadBytes can recover from it. The content is not looked at,
    // so a file that exists may still read as damaged.
    return Base::Files::Exists(path) || Base::Files::Exists(path.string() + std::string(BackupSuffix));
}

SaveReadResult SaveFacility::ReadBytes(std::string_view name) const {
    SaveReadResult result;
    if (!Base::Files::IsPlainFileName(name)) {
        result.message = "not a plain file name: " + std::string(name);
        return result;
    }
    std::filesystem::path path = PathOf(name);
    std::filesystem::path backup = path.string() + std::string(BackupSuffix);
    bool currentExists = Base::Files::Exists(path);
    bool backupExists = Base::Files::Exists(backup);
    // Neither file is there: the result goes back without a message, which sets a first run apart
    // from damage.
    if (!currentExists && !backupExists)
        return result;

    std::string currentError;
    if (currentExists) {
        if (auto payload = ReadFramed(path, currentError)) {
            result.state = SaveReadState::Read;
            result.bytes = std::move(*payload);
            return result;
        }
    } else {
        currentError = path.filename().string() + " is missing";
    }
    std::string backupError = backup.filename().string() + " is missing";
    if (backupExists) {
        // Reading changes nothing on disk; a damaged current file stays until the next WriteBytes
        // sets it aside.
        if (auto payload = ReadFramed(backup, backupError)) {
            result.state = SaveReadState::RecoveredFromBackup;
            result.bytes = std::move(*payload);
            result.message = currentError + "; read the previous copy";
            return result;
        }
    }
    // Reached when neither copy gave a payload; the message carries the reason for both, "is
    // missing" included.
    result.state = SaveReadState::Damaged;
    result.message = currentError + "; " + backupError;
    return result;
}

Base::Status SaveFacility::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!Base::Files::IsPlainFileName(name))
        return Base::Status::Fail("not a plain file name: " + std::string(name));
    std::filesystem::path path = PathOf(name);
    std::filesystem::path backup = path.string() + std::string(BackupSuffix);
    // Writes that a kill interrupted leave their temporaries behind; they are of no use to anyone.
    Base::Files::RemoveStaleTemporaries(path);
    Base::Files::RemoveStaleTemporaries(backup);
    if (Base::Files::Exists(path)) {
        std::string error;
        // The backup is written before the current file is touched, so an interruption between the
        // two leaves the current file whole. With A stored and B written, the backup ends up as A
        // and the current file as B. A failed backup is only logged, and the new data is still
        // written.
        if (auto previous = ReadFramed(path, error)) {
            // The file about to be replaced is whole: it becomes the previous good copy.
            Base::Status kept = Base::Files::WriteAtomic(backup, Frame(*previous));
            if (!kept)
                Base::Log::Warning("Save: cannot keep the previous copy: " + kept.Message());
        } else {
            // A damaged file must not displace the good copy; keep it aside instead of writing over it.
            Base::Log::Warning("Save: " + error + "; setting it aside");
            Base::Status aside = SetAside(name);
            if (!aside)
                return Base::Status::Fail(
                    "the damaged " + path.filename().string() +
                    " cannot be set aside, so it is not written over: " + aside.Message());
        }
    }
    // If there was no current file, the backup has been left as it was.
    return Base::Files::WriteAtomic(path, Frame(bytes));
}

Base::Status SaveFacility::SetAside(std::string_view name) {
    if (!Base::Files::IsPlainFileName(name))
        return Base::Status::Fail("not a plain file name: " + std::string(name));
    std::filesystem::path path = PathOf(name);
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link counts as present. With
    // nothing there, there is nothing to move, which is a success.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return Base::Status::Ok();
    // A name of its own: a file set aside earlier is never replaced.
    const std::string aside = path.string() + std::string(DamagedSuffix);
    // The first file gets the bare suffix, the next ones "-2", "-3" and so on, up to the limit;
    // the first free name is taken.
    for (int n = 1; n <= MaxSetAside; ++n) {
        std::filesystem::path target = n == 1 ? aside : aside + "-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
            return Base::Files::Rename(path, target);
    }
    return Base::Status::Fail("Cannot set " + path.string() + " aside: " + std::to_string(MaxSetAside) +
                              " files are set aside already");
}

// The header takes 4 + 2 + 2 + 4 + 4 = 16 bytes, so a payload of 5 bytes makes a file of 21.
// Unframe reads the fields in this same order, and the checksum covers the payload alone.
std::vector<std::uint8_t> SaveFacility::Frame(std::span<const std::uint8_t> payload) {
    Base::ByteWriter w;
    w.WriteBytes(Magic);
    w.WriteUInt16(FormatVersion);
    w.WriteUInt16(0);
    w.WriteUInt32(static_cast<std::uint32_t>(payload.size()));
    w.WriteUInt32(Crc32(payload));
    w.WriteBytes(payload);
    return w.Take();
}

std::optional<std::vector<std::uint8_t>> SaveFacility::Unframe(std::span<const std::uint8_t> file,
                                                               std::string& error) {
    Base::ByteReader r(file);
    std::span<const std::uint8_t> magic;
    std::uint16_t version = 0, reserved = 0;
    std::uint32_t length = 0, crc = 0;
    // The reserved field is read only to step over it; its value is not tested.
    if (!r.ReadSpan(4, magic) || !r.ReadUInt16(version) || !r.ReadUInt16(reserved) || !r.ReadUInt32(length) ||
        !r.ReadUInt32(crc)) {
        error = file.empty() ? "empty file" : "file too short for its header";
        return std::nullopt;
    }
    if (!std::equal(magic.begin(), magic.end(), std::begin(Magic))) {
        error = "not a save file";
        return std::nullopt;
    }
    if (version != FormatVersion) {
        error = "unknown save format " + std::to_string(version);
        return std::nullopt;
    }
    // The payload must fill the rest of the file exactly, so both a cut file and one with extra
    // bytes are refused, before the checksum is worked out.
    if (length != r.Remaining()) {
        error = "payload of " + std::to_string(r.Remaining()) + " bytes where the header says " +
                std::to_string(length);
        return std::nullopt;
    }
    std::span<const std::uint8_t> payload = file.subspan(r.Position());
    if (Crc32(payload) != crc) {
        error = "checksum mismatch";
        return std::nullopt;
    }
    // The payload was a view into `file` until here; the copy lets the result outlive the caller's
    // buffer.
    return std::vector<std::uint8_t>(payload.begin(), payload.end());
}

}  // namespace Storage
