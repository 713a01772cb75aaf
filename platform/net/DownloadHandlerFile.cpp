/*
 * Writes the body to a temporary file beside the target and renames it into place once the checks
 * pass, so a partial download does not replace the target. `Begin`, `Receive` and `Finish` each go
 * through `Open`, which creates the file on first use. A set `file_` means it is open, a set
 * `temp_` that something is left to remove; a successful `Finish` clears both, so the destructor
 * then leaves the target alone.
 */
#include "platform/net/DownloadHandlerFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace Net {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

DownloadHandlerFile::~DownloadHandlerFile() {
    CloseAndRemove();
}

Base::Status DownloadHandlerFile::Open() {
    if (file_)
        return Base::Status::Ok();
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    if (target_.has_parent_path()) {
        std::filesystem::create_directories(target_.parent_path(), ec);
        if (ec)
            return Base::Status::Fail("Cannot create " + target_.parent_path().string() + ": " +
                                      ec.message());
    }
    temp_ = target_;
    // The process id and a counter shared by all handlers keep names apart: process 42 with the
    // counter at 0 appends `.download42-0`.
    temp_ += ".download" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // The `x` mode fails if the file already exists instead of overwriting it.
    file_ = std::fopen(temp_.c_str(), "wbx");
    if (!file_) {
        Base::Status failure = Base::Status::Fail(ErrnoText("Cannot create", temp_));
        temp_.clear();
        return failure;
    }
    return Base::Status::Ok();
}

Base::Status DownloadHandlerFile::Begin(std::optional<std::uint64_t> announcedSize) {
    if (Base::Status checked = DownloadHandler::Begin(announcedSize); !checked)
        return checked;
    return Open();
}

Base::Status DownloadHandlerFile::Receive(std::span<const std::uint8_t> bytes) {
    if (Base::Status opened = Open(); !opened)
        return opened;
    if (Base::Status tracked = Track(bytes); !tracked)
        return tracked;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Base::Status::Fail(ErrnoText("Cannot write", temp_));
    return Base::Status::Ok();
}

Base::Status DownloadHandlerFile::Finish() {
    // Opens the file even if nothing was received, so an empty body still yields an empty target.
    if (Base::Status opened = Open(); !opened)
        return opened;
    if (Base::Status checked = DownloadHandler::Finish(); !checked) {
        CloseAndRemove();
        return checked;
    }
    // Flushed to disk before the rename, so the target name does not come to point at data that is
    // not yet written.
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) {
        Base::Status failure = Base::Status::Fail(ErrnoText("Cannot write", temp_));
        CloseAndRemove();
        return failure;
    }
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        std::filesystem::remove(temp_, ec);
        temp_.clear();
        return Base::Status::Fail("Cannot rename the download to " + target_.string());
    }
    temp_.clear();
    return Base::Status::Ok();
}

void DownloadHandlerFile::Discard() {
    CloseAndRemove();
}

void DownloadHandlerFile::CloseAndRemove() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
        temp_.clear();
    }
}

}  // namespace Net
