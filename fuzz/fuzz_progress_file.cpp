// The progress-file reader over outside bytes: whatever it accepts must be exactly what the writer writes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/coloring/voxel/VoxelColoringProgressData.h"
#include "platform/storage/NrbfListObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    auto object = Storage::NrbfListObject::Read(bytes, error);
    if (object) {
        // Strict: a stream is accepted only as the writer lays it out.
        const auto again = object->Write();
        if (again.size() != size || !std::equal(again.begin(), again.end(), data))
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    auto record = VoxelColoringProgressData::Deserialize(bytes, error);
    if (record) {
        const auto& list = record->coloringOrderVoxelIndices;
        if (list.Count() < 0 || list.Count() > list.Capacity())
            std::abort();
        auto copy = VoxelColoringProgressData::Deserialize(record->Serialize(), error);
        if (!copy || copy->coloringOrderVoxelIndices.Count() != list.Count() ||
            copy->coloringOrderVoxelIndices.Version() != list.Version())
            std::abort();
        for (int i = 0; i < list.Count(); ++i) {
            if (copy->coloringOrderVoxelIndices[i] != list[i])
                std::abort();
        }
        record->AddVoxelIndex(7);  // growth from a stored array works
    }
    return 0;
}
