#include "game/coloring/voxel/VoxelColoringStructure.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

#include "platform/base/ByteReader.h"
#include "platform/engine/Debug.h"
#include "platform/storage/GzipReader.h"

namespace {

constexpr std::uint32_t AssetFileVersion = 1;
// Deflate never expands data by more than this factor, so a larger record buffer cannot be in the stream.
constexpr std::uint64_t MaxInflateRatio = 1032;

/// Working buffers of the decoder, kept between decodes: models are decoded one after another, and fresh
/// pages for each would cost more than reusing these.
struct DecodeScratch {
    std::vector<std::uint8_t> window;
    std::vector<std::uint64_t> occupied;
};
thread_local DecodeScratch scratch;

// The record buffer is inflated a window at a time and read as it comes, so that memory follows the records
// actually read, never the sizes the content declares.
constexpr std::size_t InflateWindow = std::size_t{1} << 16;
constexpr std::size_t MaxRecordSize = 6 + 2 * 255;
// Room past the window's bytes and past the faces: the record loop copies short face lists in one
// fixed-size move of 16 bytes.
constexpr std::size_t ReadPadding = 16;

/// Face indices of the decoded voxels, in one block that grows as records are read.
class FaceBlock {
public:
    explicit FaceBlock(std::size_t capacity) : capacity_(capacity), data_(new std::uint16_t[capacity]) {}
    /// Room for one more record's faces and the padding of its read; the block may move.
    std::uint16_t* Reserve() {
        constexpr std::size_t room = 255 + ReadPadding / 2;
        if (capacity_ - size_ < room) {
            const std::size_t grown = std::max(capacity_ * 2, size_ + room);
            std::unique_ptr<std::uint16_t[]> moved(new std::uint16_t[grown]);
            std::memcpy(moved.get(), data_.get(), size_ * sizeof(std::uint16_t));
            data_ = std::move(moved);
            capacity_ = grown;
        }
        return data_.get() + size_;
    }
    void Commit(std::size_t count) { size_ += count; }
    std::size_t Size() const { return size_; }
    /// The block, cut to its faces when growth left much unused.
    std::unique_ptr<std::uint16_t[]> Take() {
        if (capacity_ - size_ > size_ / 8 + 256) {
            std::unique_ptr<std::uint16_t[]> exact(new std::uint16_t[size_ + 1]);
            std::memcpy(exact.get(), data_.get(), size_ * sizeof(std::uint16_t));
            data_ = std::move(exact);
        }
        return std::move(data_);
    }

private:
    std::size_t size_ = 0;
    std::size_t capacity_;
    std::unique_ptr<std::uint16_t[]> data_;
};

std::string CellText(const VoxelColoringStructure::Voxel& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

/// Reads the record at `p` (with `remaining` bytes from there): its fields into `voxel`, its faces to
/// `faces`, which must have room for 255. Returns the record's size, or 0 when it runs past the end. With
/// `Padded`, 16 bytes past the end may be read, so a short face list is copied in one fixed-size move.
template <bool Padded = false>
inline std::size_t ReadRecord(const std::uint8_t* p, std::size_t remaining, bool chunkIndexIncluded,
                              std::uint16_t* faces, VoxelColoringStructure::Voxel& voxel) {
    using Voxel = VoxelColoringStructure::Voxel;
    const std::size_t header = 3 * Voxel::VoxelPosByteSize + Voxel::PaletteIndexByteSize +
                               (chunkIndexIncluded ? Voxel::ChunkIndexByteSize : 0) +
                               Voxel::VertexIndexCountByteSize;
    if (remaining < header)
        return 0;
    const std::size_t n = p[header - 1];
    const std::size_t size = header + n * Voxel::VoxelVertexIndexByteSize;
    if (remaining < size)
        return 0;
    voxel.x = p[0];
    voxel.y = p[1];
    voxel.z = p[2];
    voxel.paletteIndex = p[3];
    voxel.chunkIndex = chunkIndexIncluded ? p[4] : 0;
    const std::uint8_t* in = p + header;
    if constexpr (std::endian::native == std::endian::little) {
        if (Padded && n <= 8)
            std::memcpy(faces, in, 16);
        else
            std::memcpy(faces, in, n * 2);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            faces[i] = static_cast<std::uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
    voxel.meshVertexStartIndices = std::span<const std::uint16_t>(faces, n);
    return size;
}

}  // namespace

bool VoxelColoringStructure::Voxel::CreateVoxelFromStream(std::span<const std::uint8_t> buffer,
                                                          std::size_t startOffset, bool chunkIndexIncluded,
                                                          std::vector<std::uint16_t>& faceStorage,
                                                          Voxel& voxel, int& movedBytes) {
    if (startOffset > buffer.size())
        return false;
    // Room for the most faces a record can hold; the storage must not move under earlier views.
    const std::size_t first = faceStorage.size();
    if (faceStorage.capacity() - first < 255)
        return false;
    faceStorage.resize(first + 255);
    const std::size_t size = ReadRecord(buffer.data() + startOffset, buffer.size() - startOffset,
                                        chunkIndexIncluded, &faceStorage[first], voxel);
    faceStorage.resize(first + (size ? voxel.meshVertexStartIndices.size() : 0));
    if (!size)
        return false;
    movedBytes = static_cast<int>(size);
    return true;
}

bool VoxelColoringStructure::OnAfterDeserialize() {
    if (bserializedVoxels.empty())
        return true;
    // One decode per asset: every instance of a template shares it, and the voxels and face lists handed
    // out to one instance must not move under it when another is set up.
    if (!decodeResult_) {
        try {
            decodeResult_ = FromCompressedByteArray(bserializedVoxels);
        } catch (const std::exception& e) {
            // Growing the decoded arrays can fail for want of memory; that is content failing too.
            voxels.clear();
            faceStorage_.reset();
            decodeResult_ = Base::Status::Fail(e.what());
        }
    }
    if (*decodeResult_)
        return true;
    Engine::Debug::LogError(decodeResult_->Message());
    Engine::Debug::LogError("Couldn't deserialise something");
    return false;
}

Base::Status VoxelColoringStructure::FromCompressedByteArray(std::span<const std::uint8_t> compressed) {
    if (deserializedVoxelBufferByteSize < 1) {
        Engine::Debug::LogError("deserializedVoxelBuffSize == 0");
        return Base::Status::Ok();
    }
    if (deserializedVoxelCount < 1) {
        Engine::Debug::LogError("deserializedVoxelCount <= 0");
        return Base::Status::Ok();
    }
    // A failure leaves no voxels: nothing may index half-decoded content.
    Base::Status status = DecodeRecords(compressed);
    if (!status) {
        voxels.clear();
        faceStorage_.reset();
    }
    return status;
}

Base::Status VoxelColoringStructure::DecodeRecords(std::span<const std::uint8_t> compressed) {
    const auto bufferSize = static_cast<std::size_t>(deserializedVoxelBufferByteSize);
    const auto count = static_cast<std::size_t>(deserializedVoxelCount);
    const std::size_t header = deserializedChunkDataIncluded ? 6 : 5;
    // The declared counts are checked against each other before anything is read; nothing is allocated
    // from them. The grid comes first: the voxels must fit it, one to a cell.
    if (voxelSize.x < 1 || voxelSize.y < 1 || voxelSize.z < 1 || voxelSize.x > MaxGridSize ||
        voxelSize.y > MaxGridSize || voxelSize.z > MaxGridSize) {
        return Base::Status::Fail("Voxel grid size " + std::to_string(voxelSize.x) + " x " +
                                  std::to_string(voxelSize.y) + " x " + std::to_string(voxelSize.z) +
                                  " is outside 1..256 per axis");
    }
    const auto sx = static_cast<std::size_t>(voxelSize.x), sy = static_cast<std::size_t>(voxelSize.y),
               sz = static_cast<std::size_t>(voxelSize.z);
    const std::size_t cells = sx * sy * sz;
    if (count > cells) {
        return Base::Status::Fail(std::to_string(count) + " voxels cannot fit a grid of " +
                                  std::to_string(cells) + " cells");
    }
    if (bufferSize > compressed.size() * MaxInflateRatio || bufferSize > count * (header + 2 * 255)) {
        return Base::Status::Fail("Voxel record buffer of " + std::to_string(bufferSize) +
                                  " bytes cannot come from " + std::to_string(compressed.size()) +
                                  " compressed bytes of " + std::to_string(count) + " records");
    }
    if (count > bufferSize / header) {
        return Base::Status::Fail(std::to_string(count) + " voxel records cannot fit in " +
                                  std::to_string(bufferSize) + " bytes");
    }

    Storage::GzipReader stream(compressed);
    std::vector<std::uint8_t>& window = scratch.window;
    window.resize(InflateWindow + ReadPadding);
    std::size_t inflated = 0;  // bytes of the record buffer inflated so far
    std::size_t have = 0;      // bytes in the window
    std::size_t at = 0;        // the next record's place in the window
    auto inflateMore = [&]() -> Base::Status {
        std::memmove(window.data(), window.data() + at, have - at);
        have -= at;
        at = 0;
        const std::size_t want = std::min(InflateWindow - have, bufferSize - inflated);
        std::size_t filled = 0;
        Base::Status read = stream.Read(std::span(window.data() + have, want), filled);
        have += filled;
        inflated += filled;
        if (!read || filled < want) {
            return Base::Status::Fail(
                "Voxel record buffer: gzip: " + (read ? std::string("stream ended early") : read.Message()) +
                " after " + std::to_string(inflated) + " of " + std::to_string(bufferSize) + " bytes");
        }
        return Base::Status::Ok();
    };

    // The voxels and their faces grow with the records read; the face lists are pointed at their block
    // once it has stopped moving.
    std::vector<Voxel> decoded;
    decoded.reserve(std::min<std::size_t>(count, 4096));
    FaceBlock faces(std::min<std::size_t>(bufferSize / 2, 1 << 15) + 256);
    // Every record is read and checked in one pass: palette index, cell inside the grid and unique.
    std::vector<std::uint64_t>& occupied = scratch.occupied;
    occupied.assign((cells + 63) / 64, 0);
    const std::size_t paletteLength = color32Palettes.size();
    const bool chunk = deserializedChunkDataIncluded;
    std::size_t offset = 0;  // the next record's place in the record buffer
    for (std::size_t i = 0; i < count; ++i) {
        if (have - at < MaxRecordSize && inflated < bufferSize) {
            if (Base::Status more = inflateMore(); !more)
                return more;
        }
        Voxel v;
        const std::size_t size = ReadRecord<true>(window.data() + at, have - at, chunk, faces.Reserve(), v);
        if (!size) {
            return Base::Status::Fail("Voxel record " + std::to_string(i) + " at byte " +
                                      std::to_string(offset) + " runs past the end of the " +
                                      std::to_string(bufferSize) + "-byte record buffer");
        }
        if (v.paletteIndex >= paletteLength) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": palette index " +
                                      std::to_string(v.paletteIndex) + " is not below the palette length " +
                                      std::to_string(paletteLength));
        }
        if (v.x >= voxelSize.x || v.y >= voxelSize.y || v.z >= voxelSize.z) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": cell " + CellText(v) +
                                      " is outside the grid");
        }
        // Cells numbered y, then z, then x, the order content lists its voxels in, so that the bits are
        // met in order.
        const std::size_t cell = v.x + sx * (v.z + sz * v.y);
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        if (occupied[cell >> 6] & bit) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": cell " + CellText(v) +
                                      " holds another voxel already");
        }
        occupied[cell >> 6] |= bit;
        faces.Commit(v.meshVertexStartIndices.size());
        at += size;
        offset += size;
        decoded.push_back(v);
    }
    // The whole record buffer must be in the stream, as when it was read in one piece.
    while (inflated < bufferSize) {
        at = have;
        if (Base::Status more = inflateMore(); !more)
            return more;
    }

    std::unique_ptr<std::uint16_t[]> storage = faces.Take();
    const std::uint16_t* next = storage.get();
    for (Voxel& v : decoded) {
        const std::size_t n = v.meshVertexStartIndices.size();
        v.meshVertexStartIndices = std::span<const std::uint16_t>(next, n);
        next += n;
    }
    voxels = std::move(decoded);
    faceStorage_ = std::move(storage);
    colorPalettes.resize(color32Palettes.size());
    for (std::size_t k = 0; k < color32Palettes.size(); ++k) {
        const Engine::Color32& c = color32Palettes[k];
        colorPalettes[k] = Engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    }
    return Base::Status::Ok();
}

Base::Status VoxelColoringStructure::CheckChunkReferences(
    std::span<const std::size_t> chunkColorCounts) const {
    for (std::size_t i = 0; i < voxels.size(); ++i) {
        const Voxel& v = voxels[i];
        if (v.chunkIndex >= chunkColorCounts.size()) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": chunk " +
                                      std::to_string(v.chunkIndex) + " is not below the chunk count " +
                                      std::to_string(chunkColorCounts.size()));
        }
        const std::size_t colors = chunkColorCounts[v.chunkIndex];
        for (std::uint16_t start : v.meshVertexStartIndices) {
            if (static_cast<std::size_t>(start) + 4 > colors) {
                return Base::Status::Fail("Voxel " + std::to_string(i) + ": face at vertex " +
                                          std::to_string(start) + " is outside the " +
                                          std::to_string(colors) + " colours of chunk " +
                                          std::to_string(v.chunkIndex));
            }
        }
    }
    return Base::Status::Ok();
}

std::vector<std::uint8_t> VoxelColoringStructure::Encode() const {
    Base::ByteWriter w;
    w.WriteString("BVOX");
    w.WriteUInt32(AssetFileVersion);
    w.WriteInt32(voxelSize.x);
    w.WriteInt32(voxelSize.y);
    w.WriteInt32(voxelSize.z);
    w.WriteUInt32(static_cast<std::uint32_t>(color32Palettes.size()));
    for (const Engine::Color32& c : color32Palettes) {
        w.WriteUInt8(c.r);
        w.WriteUInt8(c.g);
        w.WriteUInt8(c.b);
        w.WriteUInt8(c.a);
    }
    w.WriteInt32(deserializedVoxelBufferByteSize);
    w.WriteInt32(deserializedVoxelCount);
    w.WriteBool(deserializedChunkDataIncluded);
    w.WriteUInt32(static_cast<std::uint32_t>(bserializedVoxels.size()));
    w.WriteBytes(bserializedVoxels);
    return w.Take();
}

std::shared_ptr<VoxelColoringStructure> VoxelColoringStructure::Parse(std::span<const std::uint8_t> bytes,
                                                                      std::string& error) {
    Base::ByteReader r(bytes);
    std::string magic;
    std::uint32_t version = 0, paletteCount = 0, compressedSize = 0;
    if (!r.ReadString(4, magic) || magic != "BVOX") {
        error = "not a voxel content file";
        return nullptr;
    }
    if (!r.ReadUInt32(version) || version != AssetFileVersion) {
        error = "unsupported voxel content version";
        return nullptr;
    }
    auto s = std::make_shared<VoxelColoringStructure>();
    if (!r.ReadInt32(s->voxelSize.x) || !r.ReadInt32(s->voxelSize.y) || !r.ReadInt32(s->voxelSize.z) ||
        !r.ReadUInt32(paletteCount)) {
        error = "truncated voxel content header";
        return nullptr;
    }
    if (paletteCount > r.Remaining() / 4) {
        error = "palette longer than the file";
        return nullptr;
    }
    s->color32Palettes.resize(paletteCount);
    for (Engine::Color32& c : s->color32Palettes) {
        r.ReadUInt8(c.r);
        r.ReadUInt8(c.g);
        r.ReadUInt8(c.b);
        r.ReadUInt8(c.a);
    }
    std::uint8_t chunkFlag = 0;
    if (!r.ReadInt32(s->deserializedVoxelBufferByteSize) || !r.ReadInt32(s->deserializedVoxelCount) ||
        !r.ReadUInt8(chunkFlag) || !r.ReadUInt32(compressedSize)) {
        error = "truncated voxel content fields";
        return nullptr;
    }
    if (chunkFlag > 1) {
        error = "chunk flag is neither 0 nor 1";
        return nullptr;
    }
    s->deserializedChunkDataIncluded = chunkFlag == 1;
    if (!r.ReadBytes(compressedSize, s->bserializedVoxels)) {
        error = "record buffer longer than the file";
        return nullptr;
    }
    if (!r.AtEnd()) {
        error = "trailing bytes after the voxel content";
        return nullptr;
    }
    return s;
}

std::shared_ptr<VoxelColoringStructure> VoxelColoringStructure::Decode(
    std::span<const std::uint8_t> bytes, const std::shared_ptr<Engine::AssetSource>&, const std::string& file,
    std::string& error) {
    auto s = Parse(bytes, error);
    if (!s)
        error = file + ": " + error;
    return s;
}
