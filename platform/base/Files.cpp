/*
 * Reads and writes whole files through POSIX calls and leaves the simpler path operations to
 * std::filesystem with error codes. WriteAtomic is the one routine that stores bytes: the text
 * overload forwards to it, and Copy feeds it what ReadAll returned. Its temporaries carry the
 * target's name, the process id and a counter, and RemoveStaleTemporaries recognises them through
 * TemporaryWriter, so the naming and the parsing must change together.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace Base::Files {
namespace {

// A temporary is "<target>.tmp<pid>-<n>": the process that wrote it, and its count of writes.
constexpr std::string_view TemporaryMark = ".tmp";

/// The process id of a temporary of `target` named `name`; nothing when the name is not one.
std::optional<long> TemporaryWriter(std::string_view name, std::string_view target) {
    // For the target "save.json", the name "save.json.tmp412-7" gives 412, while
    // "save.json.tmp412" and "save.json.tmp412-7x" give nothing. The strict match keeps unrelated
    // files with a similar name from being deleted.
    if (!name.starts_with(target) || !name.substr(target.size()).starts_with(TemporaryMark))
        return std::nullopt;
    std::string_view rest = name.substr(target.size() + TemporaryMark.size());
    long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // The end position is compared with the end of the text before it is read, because a
    // string_view has no terminator to stop at.
    if (ec != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-')
        return std::nullopt;
    std::string_view count(end + 1, static_cast<std::size_t>(rest.data() + rest.size() - (end + 1)));
    if (count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return pid;
}

// Reads errno, so it must run before a close or unlink that could overwrite it; the callers build
// their message first and clean up afterwards.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A single write may accept only part of the data, so the loop goes on from the first byte not yet
// taken. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Syncing the folder makes the rename itself last through a power loss. It is best effort: the new
// file is already in place by then, so a failure here is not reported.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Status WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Atomic, so two threads writing the same target get different temporaries.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path dir = path.parent_path();
    // A bare file name has no parent part, and there is no folder to create for it.
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            return Status::Fail("Cannot create " + dir.string() + ": " + ec.message());
        }
    }
    // The temporary sits in the target's own folder because rename cannot move a file between file
    // systems.
    std::filesystem::path temp = path;
    temp += std::string(TemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // The target ends up with this new file's mode, 0644 less the umask, whatever mode the old
    // file had.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Fail(ErrnoText("Cannot create", temp));
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on a file whose contents were never stored.
    if (!WriteFully(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        Status failure = Status::Fail(ErrnoText("Cannot write", temp));
        ::close(fd);
        ::unlink(temp.c_str());
        return failure;
    }
    // Some file systems report a delayed write error only at close, so the result is checked while
    // the old file is still untouched.
    if (::close(fd) != 0) {
        Status failure = Status::Fail(ErrnoText("Cannot close", temp));
        ::unlink(temp.c_str());
        return failure;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Status failure = Status::Fail(ErrnoText("Cannot replace", path));
        ::unlink(temp.c_str());
        return failure;
    }
    SyncDirectory(dir);
    return Status::Ok();
}

Status WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string* error) {
    // Plain system calls: the stream library throws from inside its read when the path is a directory.
    auto fail = [&](const std::string& what) -> std::optional<std::vector<std::uint8_t>> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(ErrnoText("Cannot open", path));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // `info` starts zeroed, so after a failed fstat the directory test is false and the errno
        // text is chosen. The message is built before close for the same reason as elsewhere.
        std::string what = S_ISDIR(info.st_mode) ? "Cannot read " + path.string() + ": it is a directory"
                                                 : ErrnoText("Cannot read", path);
        ::close(fd);
        return fail(what);
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads until the end of the file, so one
    // that grows meanwhile, or reports size 0 as those under /proc do, is still read to its end.
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            std::string what = ErrnoText("Cannot read", path);
            ::close(fd);
            return fail(what);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadAll(path, error);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

int RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string target = path.filename().string();
    std::filesystem::path dir = path.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(dir.empty() ? std::filesystem::path(".") : dir, ec);
    // A folder that is missing or cannot be listed counts as having nothing to remove.
    if (ec)
        return 0;
    int removed = 0;
    const long self = static_cast<long>(::getpid());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::optional<long> writer = TemporaryWriter(it->path().filename().string(), target);
        std::error_code removeError;
        if (writer && *writer != self && it->is_regular_file(removeError) &&
            std::filesystem::remove(it->path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // A path that cannot be examined, for example for lack of permission, counts as absent.
    return std::filesystem::exists(path, ec);
}

Status Delete(const std::filesystem::path& path) {
    std::error_code ec;
    // Removing a path that does not exist sets no error, so deleting twice succeeds. An empty
    // folder is removed as well, while one with contents fails.
    std::filesystem::remove(path, ec);
    if (ec)
        return Status::Fail("Cannot delete " + path.string() + ": " + ec.message());
    return Status::Ok();
}

// Holds the whole file in memory and carries over its contents but not its mode. Since reading
// finishes before writing starts, a failed read leaves `to` untouched.
Status Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string error;
    auto bytes = ReadAll(from, &error);
    if (!bytes)
        return Status::Fail(error);
    return WriteAtomic(to, *bytes);
}

Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    // Replaces an existing file at `to`, and fails when the two paths are on different file
    // systems.
    std::filesystem::rename(from, to, ec);
    if (ec)
        return Status::Fail("Cannot rename " + from.string() + ": " + ec.message());
    return Status::Ok();
}

Status CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    // Folders that already exist are not an error, so this can be called again.
    std::filesystem::create_directories(path, ec);
    if (ec)
        return Status::Fail("Cannot create " + path.string() + ": " + ec.message());
    return Status::Ok();
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        // The backslash is refused although POSIX allows it in names. A NUL would cut the name
        // short once it is passed as a C string.
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    }
    return true;
}

// Judges the text of the path alone, part by part: "a/..b" passes, while "a/../b" is refused even
// though it would end up inside. An empty path passes.
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.is_absolute())
        return false;
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    return true;
}

}  // namespace Base::Files
