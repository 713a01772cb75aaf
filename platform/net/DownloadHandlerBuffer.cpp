/*
 * Collects the body in memory and refuses one beyond the limit, by its announced length when there
 * is one and again chunk by chunk.
 */
#include "platform/net/DownloadHandlerBuffer.h"

#include <string>

namespace Net {

Base::Status DownloadHandlerBuffer::Begin(std::optional<std::uint64_t> announcedSize) {
    if (announcedSize && *announcedSize > limit_)
        return Base::Status::Fail("The answer is longer than " + std::to_string(limit_) + " bytes");
    return DownloadHandler::Begin(announcedSize);
}

Base::Status DownloadHandlerBuffer::Receive(std::span<const std::uint8_t> bytes) {
    // The stored size never exceeds the limit, so the subtraction cannot wrap; with a limit of 100
    // and 90 bytes kept, a chunk of 11 fails.
    if (bytes.size() > limit_ - data_.size())
        return Base::Status::Fail("The answer is longer than " + std::to_string(limit_) + " bytes");
    if (Base::Status tracked = Track(bytes); !tracked)
        return tracked;
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return Base::Status::Ok();
}

}  // namespace Net
