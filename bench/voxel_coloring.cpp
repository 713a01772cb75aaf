// Costs of the voxel colouring core on the largest sample model, each next to its baseline in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/coloring/voxel/VoxelGridRaycaster.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/contentpack/VoxFile.h"
#include "tools/contentpack/VoxelColoringStructureWriter.h"

namespace {

using Engine::Vector3;
namespace fs = std::filesystem;

/// The sample content, built once into a temporary resources folder.
struct Content {
    fs::path root;
    std::shared_ptr<VoxelColoringStructure> oak;  // stored fields only
    std::size_t oakVoxels = 0;

    static Content& Get() {
        static Content content;
        return content;
    }

private:
    Content() {
        Base::Log::SetConsoleEnabled(false);
        root = fs::temp_directory_path() / ("brimlow-bench-" + std::to_string(::getpid()));
        Engine::Resources::SetRoot(root);
        Engine::Application::SetPersistentDataPath(root / "data");
        std::string error;
        auto bytes = Base::Files::ReadAll(fs::path(BRIMLOW_SOURCE_DIR) / "content/models/Oak.vox", &error);
        if (!bytes)
            throw std::runtime_error(error);
        auto model = ContentPack::VoxFile::Read(*bytes, error);
        auto meshes = ContentPack::ChunkMeshBuilder::Build(*model, error);
        oak = ContentPack::VoxelColoringStructureWriter::CreateStructure(*meshes);
        oakVoxels = meshes->voxels.size();
        Write("Oak", *meshes);
        // For the magic fill: one model holding a one-colour region of about 50,000 voxels (the surface of
        // a 93-cube, n^3 - (n-2)^3) and, apart from it, one of about 1,000 (a 14-cube) in another colour,
        // so both sizes are filled in the same model.
        ContentPack::VoxelModel regions;
        regions.sizeX = 93 + 2 + 14;
        regions.sizeY = regions.sizeZ = 93;
        regions.palette = {Engine::Color32(90, 160, 70, 255), Engine::Color32(200, 60, 50, 255)};
        for (int z = 0; z < 93; ++z) {
            for (int y = 0; y < 93; ++y) {
                for (int x = 0; x < regions.sizeX; ++x) {
                    const bool big = x < 93, small = x >= 95 && y < 14 && z < 14;
                    if (big || small) {
                        regions.cells.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                 static_cast<std::uint8_t>(z),
                                                 static_cast<std::uint8_t>(big ? 0 : 1)});
                    }
                }
            }
        }
        Write("Regions", *ContentPack::ChunkMeshBuilder::Build(regions, error));
    }
    ~Content() { fs::remove_all(root); }
    void Write(const std::string& name, const ContentPack::ChunkMeshes& meshes) {
        Base::Status s = ContentPack::ColoringObjectTemplateWriter::Write(meshes, root, "Models", name);
        if (!s)
            throw std::runtime_error(s.Message());
    }
};

VoxelColoringObject* Place(const std::string& name) {
    Engine::GameObject* copy = Engine::Instantiate(Engine::Resources::Load("Models/" + name));
    copy->SetName(name);
    return copy->GetComponent<VoxelColoringObject>();
}

void Remove(VoxelColoringObject* o) {
    Engine::Object::DestroyImmediate(o->GetGameObject());
    Engine::Assets::ClearCache();
}

// ---- decoding against plain inflation of the same gzip buffer

void BM_ZlibInflate(benchmark::State& state) {
    const auto& oak = *Content::Get().oak;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(oak.deserializedVoxelBufferByteSize));
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, 15 + 16);
        z.next_in = const_cast<Bytef*>(oak.bserializedVoxels.data());
        z.avail_in = static_cast<uInt>(oak.bserializedVoxels.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        inflate(&z, Z_FINISH);
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            oak.deserializedVoxelBufferByteSize);
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMicrosecond);

void BM_DecodeVoxelContent(benchmark::State& state) {
    auto& oak = *Content::Get().oak;
    for (auto _ : state) {
        // The decoder itself: OnAfterDeserialize decodes an asset once only.
        oak.FromCompressedByteArray(oak.bserializedVoxels);
        benchmark::DoNotOptimize(oak.voxels.data());
    }
    state.counters["voxels"] = static_cast<double>(oak.voxels.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            oak.deserializedVoxelBufferByteSize);
}
BENCHMARK(BM_DecodeVoxelContent)->Unit(benchmark::kMicrosecond);

// ---- set-up of the model: decode, tables, colliders, face colours

void BM_Setup(benchmark::State& state) {
    Content::Get();
    for (auto _ : state) {
        state.PauseTiming();
        VoxelColoringObject* o = Place("Oak");
        state.ResumeTiming();
        o->Setup();
        state.PauseTiming();
        Remove(o);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Setup)->Unit(benchmark::kMillisecond);

// Memory held by a set-up model (template copy with its meshes, content, tables, colliders, colour copies).
void BM_SetupMemory(benchmark::State& state) {
    Content::Get();
    double bytesPerVoxel = 0;
    for (auto _ : state) {
        Engine::Assets::ClearCache();
        malloc_trim(0);
        // Heap blocks and the large blocks glibc maps on their own, over every arena.
        auto inUse = [] {
            const auto info = mallinfo2();
            return info.uordblks + info.hblkhd;
        };
        const std::size_t before = inUse();
        VoxelColoringObject* o = Place("Oak");
        o->Setup();
        const std::size_t after = inUse();
        bytesPerVoxel = static_cast<double>(after - before) / static_cast<double>(Content::Get().oakVoxels);
        Remove(o);
    }
    state.counters["bytes_per_voxel"] = bytesPerVoxel;
}
BENCHMARK(BM_SetupMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- taps: one ray cast plus the hit-to-cell mapping

struct SetUpOak {
    VoxelColoringObject* o;
    SetUpOak() : o(Place("Oak")) { o->Setup(); }
    ~SetUpOak() { Remove(o); }
};

std::vector<Engine::Ray> TapRays(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Engine::Ray> rays;
    for (int i = 0; i < count; ++i) {
        // A camera on a sphere around the model, aiming at a point inside its bounds.
        const float yaw = unit(random) * 6.2831853f, pitch = unit(random) * 1.2f - 0.3f;
        const Vector3 eye(std::sin(yaw) * std::cos(pitch) * 220.0f, 70.0f + std::sin(pitch) * 220.0f,
                          std::cos(yaw) * std::cos(pitch) * 220.0f);
        const Vector3 target((unit(random) - 0.5f) * 100.0f, 20.0f + unit(random) * 100.0f,
                             (unit(random) - 0.5f) * 100.0f);
        rays.emplace_back(eye, target - eye);
    }
    return rays;
}

void BM_TapRaycastAndHitToCell(benchmark::State& state) {
    Content::Get();
    SetUpOak oak;
    const auto rays = TapRays(4000);
    std::vector<double> micros;
    micros.reserve(rays.size());
    int hits = 0, voxels = 0;
    for (auto _ : state) {
        micros.clear();
        for (const Engine::Ray& ray : rays) {
            const auto start = std::chrono::steady_clock::now();
            Engine::RaycastHit hit;
            const bool found = Engine::Physics::Raycast(ray, hit);
            const VoxelColoringStructure::Voxel* v = found ? oak.o->TryVoxelHit(hit) : nullptr;
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(v);
            hits += found;
            voxels += v != nullptr;
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * rays.size());
    state.counters["voxel_share"] = static_cast<double>(voxels) / static_cast<double>(hits ? hits : 1);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rays.size()));
}
BENCHMARK(BM_TapRaycastAndHitToCell)->Unit(benchmark::kMillisecond);

// The hint's worst case for one voxel: every one of its six faces, from the voxel's centre and the four
// shifted starts, swept towards the eight targets in 89 steps each (30 x 8 x 89 = 21,360 rays), each ray
// starting 1000 out along the step's direction and cast back towards the face, ending 0.5 in front of it.
std::vector<std::pair<Vector3, Vector3>> HintRays(const VoxelColoringObject& o,
                                                  const VoxelColoringStructure::Voxel& v) {
    const auto size = o.GetVoxelSize();
    const Vector3 centre(v.x + 0.5f - size.x * 0.5f, v.y + 0.5f, v.z + 0.5f - size.z * 0.5f);
    const Vector3 normals[6] = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}};
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (const Vector3& n : normals) {
        const Vector3 a = std::fabs(n.x) > 0.5f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 b = Vector3::Cross(n, a);
        const Vector3 starts[5] = {centre, centre + a * 0.25f, centre - a * 0.25f, centre + b * 0.25f,
                                   centre - b * 0.25f};
        const Vector3 targets[8] = {a,
                                    -a,
                                    b,
                                    -b,
                                    (a + b).Normalized(),
                                    (a - b).Normalized(),
                                    (b - a).Normalized(),
                                    (-a - b).Normalized()};
        for (const Vector3& s : starts) {
            const Vector3 faceCentre = s + n * 0.5f;
            for (const Vector3& t : targets) {
                for (int k = 1; k <= 89; ++k) {
                    // The spherical step from the normal towards a target at right angles to it.
                    const float angle = k / 90.0f * 1.5707963f;
                    const Vector3 d = (n * std::cos(angle) + t * std::sin(angle)).Normalized();
                    rays.emplace_back(faceCentre + d * 0.5f + d * 1000.0f, -d);
                }
            }
        }
    }
    return rays;
}

// Several voxels of the model in turn, one hint's worth of rays each.
std::vector<std::vector<std::pair<Vector3, Vector3>>> HintUses(const VoxelColoringObject& o) {
    std::mt19937 random(8);
    const auto& voxels = o.GetVoxelColoringStructure()->voxels;
    std::vector<std::vector<std::pair<Vector3, Vector3>>> uses;
    for (int i = 0; i < 8; ++i)
        uses.push_back(HintRays(o, voxels[random() % voxels.size()]));
    return uses;
}

void HintRays21360(benchmark::State& state, bool hitData) {
    Content::Get();
    SetUpOak oak;
    const auto uses = HintUses(*oak.o);
    std::size_t use = 0;
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : uses[use++ % uses.size()]) {
            if (hitData) {
                Engine::RaycastHit hit;
                hits += Engine::Physics::Raycast(origin, direction, hit, 1000.0f);
            } else {
                hits += Engine::Physics::Raycast(origin, direction, 1000.0f);
            }
        }
    }
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * uses[0].size());
}
void BM_HintRays21360(benchmark::State& state) {
    HintRays21360(state, true);
}
void BM_HintRays21360AnyHit(benchmark::State& state) {
    HintRays21360(state, false);
}
BENCHMARK(BM_HintRays21360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintRays21360AnyHit)->Unit(benchmark::kMillisecond);

// The same rays through the walk of the voxel grid, which gives the colliders' answers; each use copies the
// grid first, as a hint does on its click. Its counter compares the time with the budget of a quarter of a
// 60 Hz frame.
void BM_HintRays21360GridWalk(benchmark::State& state) {
    Content::Get();
    SetUpOak oak;
    const auto uses = HintUses(*oak.o);
    std::size_t use = 0;
    int hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        VoxelGridRaycaster grid(*oak.o);
        for (const auto& [origin, direction] : uses[use++ % uses.size()])
            hits += grid.Raycast(origin, direction, 1000.0f);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * uses[0].size());
    state.counters["share_of_quarter_frame"] = seconds / static_cast<double>(state.iterations()) * 60.0 * 4.0;
}
BENCHMARK(BM_HintRays21360GridWalk)->Unit(benchmark::kMillisecond);

// ---- stroke painting: a fast drag at far zoom samples its segment 200 times in one frame

/// The colouring camera as the colouring screen first shows the largest model (orthographic, the model
/// filling the portrait screen), a colour selected, and a drag across the crown from one frame's finger
/// position to the next.
struct StrokeStage {
    static constexpr int Samples = 200;
    SetUpOak oak;
    Engine::Camera* camera = nullptr;
    int palette = 0;
    std::vector<Engine::Ray> rays;

    StrokeStage() {
        Engine::Screen::SetSize(1080, 1920);
        auto* object = Engine::GameObject::Create("ColoringCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(110.0f);
        const Engine::Quaternion rotation = Engine::Quaternion::Euler(Vector3(20.0f, 30.0f, 0.0f));
        object->GetTransform()->SetPositionAndRotation(
            Vector3(0.0f, 70.0f, 0.0f) - (rotation * Vector3::Forward()) * 400.0f, rotation);
        // The colour with the most voxels.
        std::vector<int> counts(static_cast<std::size_t>(oak.o->GetColorPaletteCount()));
        for (const auto& v : oak.o->GetVoxelColoringStructure()->voxels)
            ++counts[v.paletteIndex];
        palette = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        // The samples of one frame's segment, as the stroke step spaces them.
        const Engine::Vector2 from(1080.0f * 0.22f, 1920.0f * 0.62f), to(1080.0f * 0.78f, 1920.0f * 0.70f);
        for (int i = 1; i <= Samples; ++i)
            rays.push_back(camera->ScreenPointToRay(from + (to - from) * (static_cast<float>(i) / Samples)));
    }
    ~StrokeStage() { Engine::Object::DestroyImmediate(camera->GetGameObject()); }

    void Reset() {
        oak.o->ResetForRecoloring();
        oak.o->SelectColorPallete(-1);
        oak.o->SelectColorPallete(palette);
    }
};

// The baseline: the samples' ray casts alone.
void BM_StrokeSampleRaysOnly(benchmark::State& state) {
    Content::Get();
    StrokeStage stage;
    int hits = 0;
    for (auto _ : state) {
        for (const Engine::Ray& ray : stage.rays) {
            Engine::RaycastHit hit;
            hits += Engine::Physics::Raycast(ray, hit);
        }
    }
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * stage.rays.size());
}
BENCHMARK(BM_StrokeSampleRaysOnly)->Unit(benchmark::kMillisecond);

// One frame of the stroke: each sample casts its ray and, on a hit, casts it again and paints the voxel
// there (a paint shows in its chunk's mesh at once). Its counter compares the frame with the 60 Hz budget.
void BM_StrokeFrame200Samples(benchmark::State& state) {
    Content::Get();
    StrokeStage stage;
    int painted = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Reset();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (const Engine::Ray& ray : stage.rays) {
            Engine::RaycastHit hit;
            if (!Engine::Physics::Raycast(ray, hit))
                continue;
            Engine::RaycastHit paintHit;
            int paletteIndex = -1;
            if (Engine::Physics::Raycast(ray, paintHit))
                painted += stage.oak.o->TryVoxelColoring(paintHit, paletteIndex);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["painted"] = static_cast<double>(painted) / static_cast<double>(state.iterations());
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) * 60.0;
}
BENCHMARK(BM_StrokeFrame200Samples)->Unit(benchmark::kMillisecond);

// ---- the magic fill over a one-colour region of about 1,000 and 50,000 voxels

void BM_MagicFill(benchmark::State& state) {
    Content::Get();
    VoxelColoringObject* o = Place("Regions");
    o->Setup();
    o->RecorveryColorProgressInstantly(false);
    // A hit on the first face of the first voxel of the region's palette.
    const int palette = static_cast<int>(state.range(0));
    const auto& voxels = o->GetVoxelColoringStructure()->voxels;
    const auto& v =
        *std::find_if(voxels.begin(), voxels.end(), [&](const auto& x) { return x.paletteIndex == palette; });
    const Engine::Mesh& mesh = *o->GetMesh(v.chunkIndex);
    const auto start = v.meshVertexStartIndices[0];
    Engine::RaycastHit hit;
    hit.point = (mesh.Vertices()[start] + mesh.Vertices()[start + 2]) * 0.5f;
    hit.normal = mesh.Normals()[start];
    for (auto* c : o->GetComponentsInChildren<Engine::MeshCollider>()) {
        if (c->SharedMesh() == o->GetMesh(v.chunkIndex))
            hit.collider = c;
    }
    const auto region =
        std::count_if(voxels.begin(), voxels.end(), [&](const auto& x) { return x.paletteIndex == palette; });
    for (auto _ : state) {
        state.PauseTiming();
        o->ResetForRecoloring();
        state.ResumeTiming();
        o->TryVoxelColoringPalleteNeighborhood(hit);
    }
    if (o->GetNotColoredVoxelCount(palette) != 0)
        state.SkipWithError("the fill missed part of the region");
    state.counters["region_voxels"] = static_cast<double>(region);
    state.counters["time_per_voxel"] =
        benchmark::Counter(static_cast<double>(region),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Remove(o);
}
BENCHMARK(BM_MagicFill)->ArgName("palette")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
