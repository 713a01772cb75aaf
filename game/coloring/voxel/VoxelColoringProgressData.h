#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/Int32List.h"

/// The colouring record of one object: its voxel indices in the order they were coloured, stored in the
/// object's progress file as the platform serialiser's graph of this class.
class VoxelColoringProgressData {
public:
    /// The class name the progress file stores.
    static constexpr const char* SerializedClassName = "VoxelColoringProgressData";
    /// The library name written for the class; reading accepts any.
    static constexpr const char* SerializedLibraryName =
        "BrimlowGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// The list is left to the reader (empty, no capacity).
    VoxelColoringProgressData() = default;
    /// Empty, with room for `voxelCount` entries.
    explicit VoxelColoringProgressData(int voxelCount) : coloringOrderVoxelIndices(voxelCount) {}

    /// Voxel indices in colouring order; appended without a duplicate test.
    Storage::Int32List coloringOrderVoxelIndices;

    void Reset() { coloringOrderVoxelIndices.Clear(); }
    /// Appends the index; returns the list's length before the append.
    int AddVoxelIndex(int voxelIndex);

    /// The progress file's bytes.
    std::vector<std::uint8_t> Serialize() const;
    /// Reads a progress file; null with the reason when the stream is not exactly a record of this class.
    static std::unique_ptr<VoxelColoringProgressData> Deserialize(std::span<const std::uint8_t> bytes,
                                                                  std::string& error);
};
