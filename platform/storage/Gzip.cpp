/*
 * Packs bytes into a gzip stream in one zlib call, and unpacks a known number of bytes through a
 * GzipReader. Compress reports trouble by throwing, ReadExactly by a failed status.
 */
#include "platform/storage/Gzip.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "platform/storage/GzipReader.h"

namespace Storage {
namespace {

// 15 window bits plus 16 selects the gzip wrapper in zlib.
constexpr int GzipWindowBits = 15 + 16;

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes, int level) {
    // zlib's avail_in is a uInt, so a longer input would be cut by the cast below.
    if (bytes.size() > UINT_MAX)
        throw std::length_error("gzip input too large");
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // The bound depends on the level and wrapper, so it is asked for after deflateInit2.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    // The cast is for zlib's non-const field; deflate only reads the input.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int code = deflate(&stream, Z_FINISH);
    // The count is taken before deflateEnd, and the result is checked after it, so the stream's
    // memory is freed on failure too.
    std::size_t written = stream.total_out;
    deflateEnd(&stream);
    // deflateBound guarantees room for the whole stream in one call.
    if (code != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    out.resize(written);
    return out;
}

Base::Status Gzip::ReadExactly(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out) {
    if (out.size() > UINT_MAX)
        return Base::Status::Fail("gzip buffer too large");
    GzipReader reader(compressed);
    std::size_t filled = 0;
    Base::Status read = reader.Read(out, filled);
    if (read && filled == out.size())
        return Base::Status::Ok();
    // Both ways of falling short share one message, such as "gzip: stream ended early after 10 of
    // 16 bytes".
    return Base::Status::Fail("gzip: " + (read ? std::string("stream ended early") : read.Message()) +
                              " after " + std::to_string(filled) + " of " + std::to_string(out.size()) +
                              " bytes");
}

}  // namespace Storage
