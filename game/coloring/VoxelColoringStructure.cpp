/*
 * Reads voxel content in two stages. `Parse` takes the header, the palette and the still
 * compressed records from the file bytes; `OnAfterDeserialize` then has `FromCompressedByteArray`
 * inflate the records, decode them and check them against the grid and the palette.
 * `CheckChunkReferences` is a separate step after that, as it needs the colour counts of the
 * chunks. `Encode` writes the layout that `Parse` reads, so the two must change together. The face
 * lists of the voxels are views into `faceStorage_`, which must not reallocate while they are in
 * use.
 */
#include "game/coloring/VoxelColoringStructure.h"

#include <algorithm>

#include "platform/base/ByteReader.h"
#include "platform/engine/Debug.h"
#include "platform/storage/Gzip.h"

namespace {

// `Encode` writes this number and `Parse` accepts no other, so raising it makes files with the old
// number unreadable.
constexpr std::uint32_t AssetFileVersion = 1;
// Deflate never expands data by more than this factor, so a larger record buffer cannot be in the stream.
constexpr std::uint64_t MaxInflateRatio = 1032;

std::string CellText(const VoxelColoringStructure::Voxel& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// A record is x, y, z, palette index, an optional chunk index and a face count, one byte each,
// followed by two bytes per face. On false `movedBytes` and `faceStorage` are unchanged but
// `voxel` may be partly filled, so the caller must discard it.
bool VoxelColoringStructure::Voxel::CreateVoxelFromStream(std::span<const std::uint8_t> buffer,
                                                          std::size_t startOffset, bool chunkIndexIncluded,
                                                          std::vector<std::uint16_t>& faceStorage,
                                                          Voxel& voxel, int& movedBytes) {
    const std::size_t header = 3 * VoxelPosByteSize + PaletteIndexByteSize +
                               (chunkIndexIncluded ? ChunkIndexByteSize : 0) + VertexIndexCountByteSize;
    // The offset is tested first because the unsigned subtraction would wrap around for an offset
    // past the end.
    if (startOffset > buffer.size() || buffer.size() - startOffset < header)
        return false;
    const std::uint8_t* p = buffer.data() + startOffset;
    voxel.x = p[0];
    voxel.y = p[1];
    voxel.z = p[2];
    voxel.paletteIndex = p[3];
    voxel.chunkIndex = chunkIndexIncluded ? p[4] : 0;
    // The count is the last header byte: `p[4]` without a chunk index, `p[5]` with one. Three
    // faces after a 6-byte header make a record of 6 + 3 * 2 = 12 bytes.
    const std::size_t faces = p[header - 1];
    const std::size_t size = header + faces * VoxelVertexIndexByteSize;
    if (buffer.size() - startOffset < size)
        return false;
    // Growing the storage would move it and leave the views of the voxels decoded earlier
    // dangling, so the caller must reserve enough beforehand.
    if (faceStorage.capacity() - faceStorage.size() < faces)
        return false;
    const std::size_t first = faceStorage.size();
    p += header;
    for (std::size_t i = 0; i < faces; ++i, p += 2) {
        // Low byte first: the bytes 0x34, 0x12 give 0x1234.
        faceStorage.push_back(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    }
    voxel.meshVertexStartIndices = std::span<const std::uint16_t>(faceStorage.data() + first, faces);
    movedBytes = static_cast<int>(size);
    return true;
}

bool VoxelColoringStructure::OnAfterDeserialize() {
    // Content without packed records counts as success and leaves `voxels` as it is.
    if (bserializedVoxels.empty())
        return true;
    Base::Status status = FromCompressedByteArray(bserializedVoxels);
    if (status)
        return true;
    Engine::Debug::LogError(status.Message());
    Engine::Debug::LogError("Couldn't deserialise something");
    return false;
}

Base::Status VoxelColoringStructure::FromCompressedByteArray(std::span<const std::uint8_t> compressed) {
    // A size or count below 1 is logged but returns Ok, and the voxels already held stay, since
    // they are cleared only further down.
    if (deserializedVoxelBufferByteSize < 1) {
        Engine::Debug::LogError("deserializedVoxelBuffSize == 0");
        return Base::Status::Ok();
    }
    if (deserializedVoxelCount < 1) {
        Engine::Debug::LogError("deserializedVoxelCount <= 0");
        return Base::Status::Ok();
    }
    // From here on a failure leaves no voxels: nothing may index half-decoded content.
    voxels.clear();
    faceStorage_.clear();

    const auto bufferSize = static_cast<std::size_t>(deserializedVoxelBufferByteSize);
    const auto count = static_cast<std::size_t>(deserializedVoxelCount);
    // Must equal the header length that `CreateVoxelFromStream` computes, as both the count check
    // and the reservation below rely on it.
    const std::size_t header = deserializedChunkDataIncluded ? 6 : 5;
    // Checked before the buffer is allocated, so a wrong size in the file cannot request huge
    // memory: 10 compressed bytes allow at most 10320.
    if (bufferSize > compressed.size() * MaxInflateRatio) {
        return Base::Status::Fail("Voxel record buffer of " + std::to_string(bufferSize) +
                                  " bytes cannot come from " + std::to_string(compressed.size()) +
                                  " compressed bytes");
    }
    // Dividing avoids an overflow in `count * header` and keeps the subtraction in the reservation
    // below from wrapping. With 6-byte headers, 100 bytes hold at most 16 records.
    if (count > bufferSize / header) {
        return Base::Status::Fail(std::to_string(count) + " voxel records cannot fit in " +
                                  std::to_string(bufferSize) + " bytes");
    }
    std::vector<std::uint8_t> buffer(bufferSize);
    Base::Status inflated = Storage::Gzip::ReadExactly(compressed, buffer);
    if (!inflated)
        return Base::Status::Fail("Voxel record buffer: " + inflated.Message());

    std::vector<Voxel> decoded(count);
    std::vector<std::uint16_t> storage;
    // Whatever the headers leave over can only be faces of two bytes each, so this is enough for
    // all records that fit. Two 6-byte headers in a 20-byte buffer leave room for (20 - 12) / 2 =
    // 4 faces.
    storage.reserve((bufferSize - count * header) / 2);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int moved = 0;
        if (!Voxel::CreateVoxelFromStream(buffer, offset, deserializedChunkDataIncluded, storage, decoded[i],
                                          moved)) {
            return Base::Status::Fail("Voxel record " + std::to_string(i) + " at byte " +
                                      std::to_string(offset) + " runs past the end of the " +
                                      std::to_string(bufferSize) + "-byte record buffer");
        }
        offset += static_cast<std::size_t>(moved);
    }

    // The content's invariants, checked once so that nothing later indexes outside its tables.
    if (voxelSize.x < 1 || voxelSize.y < 1 || voxelSize.z < 1 || voxelSize.x > MaxGridSize ||
        voxelSize.y > MaxGridSize || voxelSize.z > MaxGridSize) {
        return Base::Status::Fail("Voxel grid size " + std::to_string(voxelSize.x) + " x " +
                                  std::to_string(voxelSize.y) + " x " + std::to_string(voxelSize.z) +
                                  " is outside 1..256 per axis");
    }
    const auto sx = static_cast<std::size_t>(voxelSize.x), sy = static_cast<std::size_t>(voxelSize.y);
    // One flag per cell, to find two voxels in the same place. The size check above bounds this
    // allocation and must stay before it.
    std::vector<bool> occupied(sx * sy * static_cast<std::size_t>(voxelSize.z), false);
    for (std::size_t i = 0; i < count; ++i) {
        const Voxel& v = decoded[i];
        if (v.paletteIndex >= color32Palettes.size()) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": palette index " +
                                      std::to_string(v.paletteIndex) + " is not below the palette length " +
                                      std::to_string(color32Palettes.size()));
        }
        if (v.x >= voxelSize.x || v.y >= voxelSize.y || v.z >= voxelSize.z) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": cell " + CellText(v) +
                                      " is outside the grid");
        }
        // x runs fastest, then y, then z: in a 4 x 3 x 2 grid the cell (1, 2, 1) is 1 + 4 * (2 + 3
        // * 1) = 21, of 0 to 23. The range check above keeps the index inside `occupied`.
        const std::size_t cell = v.x + sx * (v.y + sy * v.z);
        if (occupied[cell]) {
            return Base::Status::Fail("Voxel " + std::to_string(i) + ": cell " + CellText(v) +
                                      " holds another voxel already");
        }
        occupied[cell] = true;
    }

    // The members take the new content only once all records have passed, so a failure above
    // leaves `voxels` empty and not partly filled.
    voxels = std::move(decoded);
    faceStorage_ = std::move(storage);  // the views keep pointing into the moved storage
    colorPalettes.resize(color32Palettes.size());
    for (std::size_t k = 0; k < color32Palettes.size(); ++k) {
        const Engine::Color32& c = color32Palettes[k];
        // Maps 0..255 to 0..1, so 51 becomes 0.2.
        colorPalettes[k] = Engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    }
    return Base::Status::Ok();
}

// Needs decoded voxels, and one colour count per chunk in chunk order. Records without a chunk
// index decode as chunk 0, so they need at least one chunk to pass.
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
            // A face uses four colours in a row from its start: a start of 8 covers 8 to 11 and
            // needs at least 12 colours.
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

// Counts capacity, not size, as reserved but unfilled room takes memory too. The compressed
// records and `color32Palettes` are not included.
std::size_t VoxelColoringStructure::DecodedMemoryBytes() const {
    return voxels.capacity() * sizeof(Voxel) + faceStorage_.capacity() * sizeof(std::uint16_t) +
           colorPalettes.capacity() * sizeof(Engine::Color);
}

// Writes the compressed records as they are held and does not pack `voxels` again, so changes to
// the decoded voxels do not reach the output.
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

// Returns null with `error` set on the first mismatch. The grid size and the record count are only
// read here; their ranges are checked when the records are decoded.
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
    // Each entry takes four bytes, so 40 remaining bytes allow 10 entries. This keeps the resize
    // within what the file can hold, and it is why the reads in the loop below need no checks.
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
    // The flag decides between 5-byte and 6-byte record headers, so other values are refused and
    // not taken as true.
    if (chunkFlag > 1) {
        error = "chunk flag is neither 0 nor 1";
        return nullptr;
    }
    s->deserializedChunkDataIncluded = chunkFlag == 1;
    if (!r.ReadBytes(compressedSize, s->bserializedVoxels)) {
        error = "record buffer longer than the file";
        return nullptr;
    }
    // The record buffer must end exactly where the file does; extra bytes mean that the sizes and
    // the data disagree.
    if (!r.AtEnd()) {
        error = "trailing bytes after the voxel content";
        return nullptr;
    }
    return s;
}

// Adds the file name to the error of `Parse`. The result still holds its records compressed, so
// `voxels` is empty until `OnAfterDeserialize` has run.
std::shared_ptr<VoxelColoringStructure> VoxelColoringStructure::Decode(
    std::span<const std::uint8_t> bytes, const std::shared_ptr<Engine::AssetSource>&, const std::string& file,
    std::string& error) {
    auto s = Parse(bytes, error);
    if (!s)
        error = file + ": " + error;
    return s;
}
