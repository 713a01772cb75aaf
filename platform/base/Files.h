#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Status.h"

namespace Base {

/// Whole-file operations. Every write is atomic: the bytes go to a temporary file beside the target, are
/// flushed and synced, and the temporary is renamed over the target, so a crash leaves the old file or the
/// new one, never half of each.
namespace Files {

Status WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status WriteAtomic(const std::filesystem::path& path, std::string_view text);

/// The whole file, or nothing when it cannot be read, a directory included (the reason goes to `error` when
/// given). Never throws.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path,
                                                 std::string* error = nullptr);
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error = nullptr);

/// Removes the temporaries that interrupted atomic writes of `path` by other processes left beside it (those
/// of this process are its writes in progress); returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& path);

bool Exists(const std::filesystem::path& path);
Status Delete(const std::filesystem::path& path);
Status Copy(const std::filesystem::path& from, const std::filesystem::path& to);
Status Rename(const std::filesystem::path& from, const std::filesystem::path& to);
Status CreateDirectories(const std::filesystem::path& path);

/// True for a plain file name: not empty, not "." or "..", no path separator or NUL.
bool IsPlainFileName(std::string_view name);
/// True for a path that stays inside whatever folder it is taken from: relative, with no ".." part.
bool StaysInside(const std::filesystem::path& relative);

}  // namespace Files
}  // namespace Base
