// Progress file and restore of VoxelColoringObject.
#include <cmath>
#include <filesystem>
#include <string>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/coloring/voxel/VoxelFaceState.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

constexpr const char* ProgressFileExtension = ".cpd";

/// The last path component of a name, when that is a plain file name; "" otherwise. The name comes from the
/// template, which arrives with downloaded content, so it must never lead out of the data directory.
std::string PlainFileName(std::string_view name) {
    const auto cut = name.find_last_of("/\\");
    std::string plain(cut == std::string_view::npos ? name : name.substr(cut + 1));
    return Base::Files::IsPlainFileName(plain) ? plain : std::string();
}

}  // namespace

void VoxelColoringObject::EnsureProgressFileName() {
    if (coloringProgressDataFaileName.empty()) {
        coloringProgressDataFaileName = GetGameObject()->Name() + ProgressFileExtension;
    }
}

std::string VoxelColoringObject::GetVoxelColoringProgressDataFullPath() const {
    const std::string plain = PlainFileName(coloringProgressDataFaileName);
    if (plain.empty())
        return std::string();
    return (Engine::Application::PersistentDataPath() / plain).string();
}

void VoxelColoringObject::SaveColoringProgressData() {
    if (!needSaveColoringProgress || !voxelColoringProgressData)
        return;
    if (coloringProgressDataFaileName.empty()) {
        EnsureProgressFileName();
        return;
    }
    const std::string path = GetVoxelColoringProgressDataFullPath();
    if (path.empty()) {
        Engine::Debug::LogError("Failed to serialize. : refused progress file name '" +
                                coloringProgressDataFaileName + "'");
        return;
    }
    // Written whole to a temporary file and renamed over the old one: a failed or interrupted write keeps
    // the previous file, and the flag stays set so the next save tries again.
    Base::Status written = Base::Files::WriteAtomic(path, voxelColoringProgressData->Serialize());
    if (!written) {
        Engine::Debug::LogError("Failed to serialize. : " + written.Message());
        return;
    }
    needSaveColoringProgress = false;
}

bool VoxelColoringObject::LoadVoxelColoringProgressData() {
    if (voxelColoringProgressData)
        return false;
    EnsureProgressFileName();
    const std::string path = GetVoxelColoringProgressDataFullPath();
    if (path.empty()) {
        Engine::Debug::LogError("Failed to deserialize. : refused progress file name '" +
                                coloringProgressDataFaileName + "'");
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::string error;
    auto bytes = Base::Files::ReadAll(path, &error);
    if (!bytes) {
        Engine::Debug::LogError("Failed to deserialize. : " + error);
        return true;
    }
    voxelColoringProgressData = VoxelColoringProgressData::Deserialize(*bytes, error);
    if (!voxelColoringProgressData)
        Engine::Debug::LogError("Failed to deserialize. : " + error);
    return true;
}

void VoxelColoringObject::ResetForRecoloring() {
    ResetVoxelColors();
    if (voxelColoringProgressData)
        voxelColoringProgressData->Reset();
    CalulateNotColoredRemainVoxelCount();
    EnsureProgressFileName();
    const std::string path = GetVoxelColoringProgressDataFullPath();
    if (path.empty() || !Base::Files::Exists(path))
        return;
    Base::Status deleted = Base::Files::Delete(path);
    if (!deleted)
        Engine::Debug::LogError("Failed to delete file. : " + deleted.Message());
}

void VoxelColoringObject::ResetColoringProgressData() {
    if (voxelColoringProgressData)
        voxelColoringProgressData->Reset();
}

void VoxelColoringObject::RecorveryColorProgressInstantly(bool progressPercentFull) {
    LoadVoxelColoringProgressData();
    VoxelColoringStructure* content = Content();
    if (!content)
        return;
    if (!voxelColoringProgressData) {
        // A completed object whose record is missing or unreadable is shown complete again, as when its
        // record does not fit; otherwise every voxel is remaining.
        if (progressPercentFull) {
            AutoColoring(true, true, 0);
        } else {
            CalulateNotColoredRemainVoxelCount();
        }
        return;
    }
    // A record that does not fit the model: a completed object is coloured whole again, any other starts
    // over; the old file goes either way.
    auto repair = [this, progressPercentFull] {
        if (progressPercentFull) {
            AutoColoring(true, true, 0);
        } else {
            ResetForRecoloring();
        }
    };
    meshIndexSet.Clear();
    auto& record = voxelColoringProgressData->coloringOrderVoxelIndices;
    const int voxelCount = static_cast<int>(content->voxels.size());
    for (std::int32_t index : record.Entries()) {
        if (index < 0 || index >= voxelCount) {
            repair();
            return;
        }
    }
    // A damaged record may list a voxel twice; it counts once, and the record is written again without.
    if (const int repeated = record.RemoveRepeats(); repeated > 0) {
        Engine::Debug::LogWarning("RecorveryColorProgressInstantly : " + std::to_string(repeated) +
                                  " repeated voxel indices dropped");
        needSaveColoringProgress = true;
    }
    // The progress file and the save are written one after the other, so a record of every voxel beside a
    // save that is not complete is a finished model whose save did not catch up: it is shown finished, and
    // the next save brings the completion state in line.
    const int n = record.Count();
    const bool consistent = n == voxelCount || (!progressPercentFull && n < voxelCount);
    if (!consistent) {
        repair();
        return;
    }
    for (std::int32_t index : record.Entries()) {
        const Voxel& v = content->voxels[static_cast<std::size_t>(index)];
        meshIndexSet.Add(v.chunkIndex);
        std::vector<Engine::Color>& colors = meshColorsList[v.chunkIndex];
        for (std::uint16_t start : v.meshVertexStartIndices) {
            if (static_cast<std::size_t>(start) + 4 > colors.size()) {
                Engine::Debug::LogWarning(
                    "RecorveryColorProgressInstantly : vox.meshVertexStartIndices[i] > curColors.Length");
                continue;
            }
            for (int k = 0; k < 4; ++k)
                colors[start + k].a = VoxelFaceState::ColoredAlpha;
        }
    }
    UploadTouchedChunks();
    CalulateNotColoredRemainVoxelCount();
}

void VoxelColoringObject::StartTimeFlowRecorveryColoringProgress(float durationTimeSec) {
    if (recoveringTimeFlow)
        return;
    if (!voxelColoringProgressData || voxelColoringProgressData->coloringOrderVoxelIndices.Count() == 0)
        return;
    ResetVoxelColors();
    StartCoroutine(TimeFlowRecovery(durationTimeSec));
}

Engine::Routine VoxelColoringObject::TimeFlowRecovery(float durationTimeSec) {
    if (recoveringTimeFlow || !voxelColoringProgressData ||
        voxelColoringProgressData->coloringOrderVoxelIndices.Count() == 0) {
        co_return;
    }
    recoveringTimeFlow = true;
    // The engine ends the routine without resuming it when the object is deactivated or destroyed; the
    // flag must not outlive it, or no replay could start again.
    struct RunningFlag {
        Engine::Ref<VoxelColoringObject> owner;
        ~RunningFlag() {
            if (owner)
                owner->recoveringTimeFlow = false;
        }
    } runningFlag{Engine::Ref<VoxelColoringObject>(this)};
    double noted = Engine::Time::GetRealtimeSinceStartupAsDouble();
    double elapsed = 0.0;
    int position = 0;
    const double timePerVoxel = 1.0 / (voxelColoringProgressData->coloringOrderVoxelIndices.Count() /
                                       static_cast<double>(durationTimeSec));
    // Without a positive duration there is no pace to keep: everything is shown at once.
    const bool instant = !(timePerVoxel > 0.0) || !std::isfinite(timePerVoxel);
    while (true) {
        // The record may be replaced or emptied meanwhile; read it afresh every frame.
        const VoxelColoringProgressData* data = voxelColoringProgressData.get();
        const int length = data ? data->coloringOrderVoxelIndices.Count() : 0;
        if (position >= length)
            break;
        const double now = Engine::Time::GetRealtimeSinceStartupAsDouble();
        elapsed += now - noted;
        noted = now;
        long long k;
        if (instant) {
            k = length - position;
        } else {
            k = static_cast<long long>(std::floor(elapsed / timePerVoxel));
            if (k == 0) {
                co_await Engine::NextFrame{};
                continue;
            }
            elapsed = std::fmod(elapsed, timePerVoxel);
        }
        VoxelColoringStructure* content = Content();
        meshIndexSet.Clear();
        for (; k > 0 && position < length; --k, ++position) {
            const std::int32_t index = data->coloringOrderVoxelIndices[position];
            if (!content || index < 0 || static_cast<std::size_t>(index) >= content->voxels.size()) {
                Engine::Debug::LogError(
                    "TimeFlowRecovery : voxelIndex >= voxelColoringStructure.voxels.Length");
                recoveringTimeFlow = false;
                co_return;
            }
            const Voxel& v = content->voxels[static_cast<std::size_t>(index)];
            meshIndexSet.Add(v.chunkIndex);
            std::vector<Engine::Color>& colors = meshColorsList[v.chunkIndex];
            for (std::uint16_t start : v.meshVertexStartIndices) {
                if (static_cast<std::size_t>(start) + 4 > colors.size()) {
                    Engine::Debug::LogWarning("vox.meshVertexStartIndices[i] > curColors.Length");
                    continue;
                }
                if (colors[start].a == VoxelFaceState::ColoredAlpha)
                    continue;
                for (int j = 0; j < 4; ++j)
                    colors[start + j].a = VoxelFaceState::ColoredAlpha;
            }
        }
        UploadTouchedChunks();
        co_await Engine::NextFrame{};
    }
    recoveringTimeFlow = false;
}
