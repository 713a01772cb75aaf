/*
 * Checks a body against an expected size and digest in three places: the announced length in
 * `Begin`, the running count in `Track`, the exact size and SHA-256 in `Finish`. Without an
 * expectation all three succeed. A derived handler has to pass its bytes through `Track`, or
 * `Finish` compares against a count of zero.
 */
#include "platform/net/DownloadHandler.h"

#include <string>

namespace Net {

Base::Status DownloadHandler::Begin(std::optional<std::uint64_t> announcedSize) {
    if (expected_ && announcedSize && *announcedSize != expected_->size)
        return Base::Status::Fail("Wrong size: the answer announces " + std::to_string(*announcedSize) +
                                  " bytes, expected " + std::to_string(expected_->size));
    return Base::Status::Ok();
}

Base::Status DownloadHandler::Track(std::span<const std::uint8_t> bytes) {
    received_ += bytes.size();
    if (!expected_)
        return Base::Status::Ok();
    if (received_ > expected_->size)
        return Base::Status::Fail("Wrong size: more than the expected " + std::to_string(expected_->size) +
                                  " bytes");
    // The hash has to cover the body from its first byte, so `Expect` must be called before the
    // body starts.
    hasher_.Update(bytes);
    return Base::Status::Ok();
}

Base::Status DownloadHandler::Finish() {
    if (!expected_)
        return Base::Status::Ok();
    if (received_ != expected_->size)
        return Base::Status::Fail("Wrong size: got " + std::to_string(received_) + " bytes, expected " +
                                  std::to_string(expected_->size));
    std::string digest = Base::Sha256::ToHex(hasher_.Finish());
    if (digest != expected_->sha256)
        return Base::Status::Fail("Wrong SHA-256: got " + digest + ", expected " + expected_->sha256);
    return Base::Status::Ok();
}

}  // namespace Net
