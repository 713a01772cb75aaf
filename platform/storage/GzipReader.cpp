/*
 * Inflates a gzip stream held in memory, a caller's buffer at a time. The constructor only
 * prepares zlib and notes any trouble in `failure_`, which Read then reports; the zlib state
 * carries the position from one Read to the next. The compressed bytes are not copied, so they
 * must outlive the reader.
 */
#include "platform/storage/GzipReader.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace Storage {
namespace {

// 15 window bits plus 16 selects the gzip wrapper in zlib.
constexpr int GzipWindowBits = 15 + 16;

// zlib's own message comes first; it is null for some failures, such as running out of input, and
// then the code picks the words.
std::string ZlibReason(const z_stream& stream, int code) {
    if (stream.msg)
        return stream.msg;
    switch (code) {
        case Z_DATA_ERROR:
            return "corrupt data";
        case Z_MEM_ERROR:
            return "out of memory";
        case Z_BUF_ERROR:
            return "unexpected end of stream";
        default:
            return "zlib error " + std::to_string(code);
    }
}

}  // namespace

struct GzipReader::Stream {
    z_stream z{};
    // Set only after inflateInit2 succeeds, so the destructor never ends a stream that was not set
    // up.
    bool initialised = false;
    ~Stream() {
        if (initialised)
            inflateEnd(&z);
    }
};

GzipReader::GzipReader(std::span<const std::uint8_t> compressed) : stream_(std::make_unique<Stream>()) {
    if (compressed.size() > UINT_MAX) {
        failure_ = "gzip input too large";
        return;
    }
    if (inflateInit2(&stream_->z, GzipWindowBits) != Z_OK) {
        failure_ = "inflateInit2 failed";
        return;
    }
    stream_->initialised = true;
    stream_->z.next_in = const_cast<Bytef*>(compressed.data());
    stream_->z.avail_in = static_cast<uInt>(compressed.size());
}

// Defined here, where Stream is complete, because unique_ptr needs the full type to delete it.
GzipReader::~GzipReader() = default;

Base::Status GzipReader::Read(std::span<std::uint8_t> out, std::size_t& filled) {
    filled = 0;
    // A failure is final: zlib is not called again and the same reason comes back.
    if (!failure_.empty())
        return Base::Status::Fail(failure_);
    z_stream& z = stream_->z;
    while (filled < out.size() && !ended_) {
        // zlib counts in uInt; a larger buffer is filled in pieces.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(out.size() - filled, UINT_MAX));
        z.next_out = out.data() + filled;
        z.avail_out = piece;
        int code = inflate(&z, Z_NO_FLUSH);
        // Counted before the code is looked at, so bytes that came ahead of an error still show in
        // `filled` and the total.
        const std::size_t produced = piece - z.avail_out;
        filled += produced;
        totalOut_ += produced;
        if (code == Z_STREAM_END) {
            ended_ = true;
            break;
        }
        // A whole stream still has its trailer unread while data is coming out, so input used up
        // without Z_STREAM_END means it was cut short.
        if (code == Z_OK && z.avail_in == 0)
            code = Z_BUF_ERROR;  // the input is used up and the stream has not ended
        if (code != Z_OK) {
            failure_ = ZlibReason(z, code);
            return Base::Status::Fail(failure_);
        }
    }
    return Base::Status::Ok();
}

}  // namespace Storage
