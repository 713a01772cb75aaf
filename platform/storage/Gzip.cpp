#include "platform/storage/Gzip.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace Storage {
namespace {

// 15 window bits plus 16 selects the gzip wrapper in zlib.
constexpr int GzipWindowBits = 15 + 16;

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

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes, int level) {
    if (bytes.size() > UINT_MAX)
        throw std::length_error("gzip input too large");
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int code = deflate(&stream, Z_FINISH);
    std::size_t written = stream.total_out;
    deflateEnd(&stream);
    // deflateBound guarantees room for the whole stream in one call.
    if (code != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    out.resize(written);
    return out;
}

Base::Status Gzip::ReadExactly(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out) {
    if (compressed.size() > UINT_MAX || out.size() > UINT_MAX)
        return Base::Status::Fail("gzip buffer too large");
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        return Base::Status::Fail("inflateInit2 failed");
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int code = Z_OK;
    while (stream.avail_out > 0) {
        code = inflate(&stream, Z_NO_FLUSH);
        if (code == Z_STREAM_END || code != Z_OK)
            break;
        if (stream.avail_in == 0) {
            code = Z_BUF_ERROR;
            break;
        }
    }
    std::size_t filled = out.size() - stream.avail_out;
    std::string reason = (code == Z_OK || code == Z_STREAM_END) ? std::string() : ZlibReason(stream, code);
    inflateEnd(&stream);
    // A full buffer is success unless zlib already saw corruption (a bad check value right at the end).
    if (filled == out.size() && (code == Z_OK || code == Z_STREAM_END))
        return Base::Status::Ok();
    if (reason.empty())
        reason = "stream ended early";
    return Base::Status::Fail("gzip: " + reason + " after " + std::to_string(filled) + " of " +
                              std::to_string(out.size()) + " bytes");
}

}  // namespace Storage
