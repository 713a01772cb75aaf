/*
 * Converts the colouring record to the progress file's bytes and back by carrying its list through
 * a Storage::NrbfListObject, whose class and member names are written on saving and must match on
 * loading.
 */
#include "game/coloring/voxel/VoxelColoringProgressData.h"

#include "platform/storage/NrbfListObject.h"

namespace {

// Stored in the file and compared on reading, so changing this text makes Deserialize refuse
// progress files saved earlier.
constexpr const char* MemberName = "coloringOrderVoxelIndices";

}  // namespace

int VoxelColoringProgressData::AddVoxelIndex(int voxelIndex) {
    // Taken before the append, so it is also the new entry's position: 0 for the first.
    const int before = coloringOrderVoxelIndices.Count();
    coloringOrderVoxelIndices.Add(voxelIndex);
    return before;
}

std::vector<std::uint8_t> VoxelColoringProgressData::Serialize() const {
    Storage::NrbfListObject o;
    o.libraryName = SerializedLibraryName;
    o.className = SerializedClassName;
    o.memberName = MemberName;
    o.list = coloringOrderVoxelIndices;
    return o.Write();
}

std::unique_ptr<VoxelColoringProgressData> VoxelColoringProgressData::Deserialize(
    std::span<const std::uint8_t> bytes, std::string& error) {
    auto o = Storage::NrbfListObject::Read(bytes, error);
    if (!o)
        return nullptr;
    if (o->className != SerializedClassName) {
        error = "the stream holds a '" + o->className + "', not a " + SerializedClassName;
        return nullptr;
    }
    if (o->memberName != MemberName) {
        error = std::string("the stream's member is '") + o->memberName + "', not " + MemberName;
        return nullptr;
    }
    // Created only once both names match, so a refused stream yields null, not an empty record.
    auto data = std::make_unique<VoxelColoringProgressData>();
    data->coloringOrderVoxelIndices = std::move(o->list);
    return data;
}
