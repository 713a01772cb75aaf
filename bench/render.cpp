// Frame time of the GL renderer on the software rasteriser at the game's window size, with the largest sample
// model (content/models/Oak.vox, about 56,000 voxels) as the content tool cuts it into chunks, and the cost
// of re-uploading one chunk's colours after a paint. Baseline: a frame that only clears the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "game/coloring/voxel/VoxelFaceState.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Gl.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/Window.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/VoxFile.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr float FieldOfView = 40.0f;

struct Model {
    std::vector<std::shared_ptr<Engine::Mesh>> chunks;
    int voxels = 0;
    int faces = 0;
    Vector3 lo;
    Vector3 hi;
};

// The sample model's chunks in the face states of a game under way: palette indices 0, 3, 6, ... coloured,
// palette 1 selected (highlighted), the others not coloured yet.
Model LoadModel() {
    std::string error;
    auto bytes =
        Base::Files::ReadAll(std::filesystem::path(BRIMLOW_SOURCE_DIR) / "content/models/Oak.vox", &error);
    std::optional<ContentPack::VoxelModel> vox;
    if (bytes)
        vox = ContentPack::VoxFile::Read(*bytes, error);
    std::optional<ContentPack::ChunkMeshes> meshes;
    if (vox)
        meshes = ContentPack::ChunkMeshBuilder::Build(*vox, error);
    if (!meshes)
        throw std::runtime_error("no sample model: " + error);
    Model model;
    model.voxels = static_cast<int>(meshes->voxels.size());
    model.lo = Vector3(1e9f, 1e9f, 1e9f);
    model.hi = model.lo * -1.0f;
    for (auto& chunk : meshes->chunks) {
        std::vector<Engine::Color> colors = chunk->Colors();
        for (std::size_t face = 0; face + 3 < colors.size(); face += 4) {
            const int palette = static_cast<int>(std::lround(chunk->Numbers()[face])) - 1;
            for (std::size_t k = face; k < face + 4; ++k) {
                colors[k].a =
                    palette % 3 == 0 ? VoxelFaceState::ColoredAlpha : VoxelFaceState::NotColoredAlpha;
                if (palette == 1)
                    colors[k] = VoxelFaceState::Highlighted();
            }
        }
        chunk->SetColors(std::move(colors));
        model.faces += static_cast<int>(chunk->VertexCount() / 4);
        model.lo = Vector3::Min(model.lo, chunk->GetBounds().Min());
        model.hi = Vector3::Max(model.hi, chunk->GetBounds().Max());
        model.chunks.push_back(chunk);
    }
    return model;
}

/// One offscreen window for the whole run, like the app's, with the model in a scene.
struct Stage {
    Stage() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Engine::Loop::Reset();
        Render::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.offscreen = true;
        // BRIMLOW_BENCH_MSAA=1 measures with the multisampling the app leaves off on software rasterisers.
        options.multisampleInSoftware = std::getenv("BRIMLOW_BENCH_MSAA") != nullptr;
        std::string error;
        window = Render::Window::Open(options, error);
        if (!window) {
            std::fprintf(stderr, "no offscreen GL context: %s\n", error.c_str());
            std::exit(1);
        }
        Engine::Screen::SetSize(Width, Height);
        renderer = std::make_shared<Render::GlRenderer>(window->GlslVersionLine(),
                                                        std::filesystem::path(BRIMLOW_BENCH_FONT));
        if (!renderer->IsValid()) {
            std::fprintf(stderr, "the renderer did not build\n");
            std::exit(1);
        }
        Base::Status added = VoxelChunkShader::AddTo(
            renderer->Shaders(), std::make_shared<Engine::DirectoryAssetSource>(
                                     std::filesystem::path(BRIMLOW_SOURCE_DIR) / "resources", "resources"));
        if (!added) {
            std::fprintf(stderr, "%s\n", added.Message().c_str());
            std::exit(1);
        }
        model = LoadModel();
        auto* cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(FieldOfView);
        camera->SetBackgroundColor(Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
        // The whole model fits the width of the portrait screen, as the colouring screen first shows it.
        const Vector3 size = model.hi - model.lo;
        radius = 0.5f * std::max(size.x, size.z);
        const float halfWidth =
            std::atan(std::tan(0.5f * FieldOfView * Engine::Mathf::Deg2Rad) * Width / Height);
        fitDistance = radius / std::tan(halfWidth);
        Engine::Quaternion rotation = Engine::Quaternion::Euler(Vector3(20.0f, -30.0f, 0.0f));
        cameraObject->GetTransform()->SetPositionAndRotation(
            (model.lo + model.hi) * 0.5f - (rotation * Vector3::Forward()) * fitDistance, rotation);
        material = std::make_shared<Engine::Material>(VoxelChunkShader::Name);
        root = Engine::GameObject::Create("Model");
        for (auto& chunk : model.chunks) {
            auto* o = Engine::GameObject::Create("Chunk", root->GetTransform());
            o->AddComponent<Engine::MeshFilter>()->SetSharedMesh(chunk);
            o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        }
        AddFloor();
        Frame();  // first upload
        KeepPicture("");
    }
    // The floor of a frame's cost: the same triangles with positions only, through a shader that passes
    // them on and fills one colour.
    void AddFloor() {
        Render::ShaderDefinition floor;
        floor.name = "PositionsOnly";
        floor.vertexSource =
            "layout(location = 0) in vec3 aPosition;\n"
            "uniform mat4 uModelViewProjection;\n"
            "void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }\n";
        floor.fragmentSource =
            "precision mediump float;\n"
            "out vec4 fragColor;\n"
            "void main() { fragColor = vec4(0.8, 0.7, 0.5, 1.0); }\n";
        Base::Status added = renderer->Shaders().Add(std::move(floor));
        if (!added) {
            std::fprintf(stderr, "%s\n", added.Message().c_str());
            std::exit(1);
        }
        auto floorMaterial = std::make_shared<Engine::Material>("PositionsOnly");
        floorRoot = Engine::GameObject::Create("Floor");
        for (auto& chunk : model.chunks) {
            auto positions = std::make_shared<Engine::Mesh>();
            positions->SetVertices(chunk->Vertices());
            positions->SetTriangles(chunk->Triangles());
            auto* o = Engine::GameObject::Create("FloorChunk", floorRoot->GetTransform());
            o->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(positions));
            o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(floorMaterial);
        }
        floorRoot->SetActive(false);
    }
    // BRIMLOW_BENCH_PICTURE=FILE keeps a picture of what is measured (FILE for the whole model, FILE with a
    // suffix for the other views).
    void KeepPicture(const std::string& suffix) {
        const char* picture = std::getenv("BRIMLOW_BENCH_PICTURE");
        if (!picture)
            return;
        std::filesystem::path file(picture);
        file.replace_filename(file.stem().string() + suffix + file.extension().string());
        renderer->Render({camera});
        (void)Render::Image::ReadFramebuffer(0, 0, Width, Height).WritePng(file);
    }
    void Frame() {
        renderer->Render({camera});
        window->Swap();
        Render::Gl().Finish();
    }
    std::unique_ptr<Render::Window> window;
    std::shared_ptr<Render::GlRenderer> renderer;
    Model model;
    float radius = 0.0f;
    float fitDistance = 0.0f;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* floorRoot = nullptr;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// A paint in miniature: the first vertex's state flips, so the whole colour array is new to the mesh.
void Repaint(Engine::Mesh& chunk, std::vector<Engine::Color>& colors) {
    colors[0].a = colors[0].a == VoxelFaceState::ColoredAlpha ? VoxelFaceState::NotColoredAlpha
                                                              : VoxelFaceState::ColoredAlpha;
    chunk.SetColors(std::span<const Engine::Color>(colors));
}

void Describe(benchmark::State& state, Stage& stage) {
    state.counters["voxels"] = stage.model.voxels;
    state.counters["faces"] = stage.model.faces;
    state.counters["chunks"] = static_cast<double>(stage.model.chunks.size());
    state.counters["samples"] = stage.window->Samples();
    state.counters["trianglesDrawn"] = stage.renderer->LastFrame().triangles;
}

void BM_ClearOnlyFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    stage.root->SetActive(false);
    for (auto _ : state)
        stage.Frame();
    stage.root->SetActive(true);
    Describe(state, stage);
}
BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the chunk material's number grey value (0 numbers shown, 1 greyed out, as zoomed out).
void BM_LargeModelFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    stage.material->SetFloat("_NumberTextureToGrayValue", static_cast<float>(state.range(0)));
    for (auto _ : state)
        stage.Frame();
    Describe(state, stage);
    state.counters["uploadedBytesPerFrame"] = static_cast<double>(stage.renderer->LastFrame().uploads.bytes);
    stage.material->SetFloat("_NumberTextureToGrayValue", 0.0f);
}
BENCHMARK(BM_LargeModelFrame)->ArgName("gray")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoomed in to paint: about 20 voxels across the screen, numbers shown.
void BM_PaintingViewFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    Engine::Transform* t = stage.camera->GetTransform();
    const Vector3 position = t->Position();
    t->SetPosition(position + t->Forward() * (stage.fitDistance - stage.radius - 30.0f));
    stage.KeepPicture("-painting");
    for (auto _ : state)
        stage.Frame();
    Describe(state, stage);
    t->SetPosition(position);
}
BENCHMARK(BM_PaintingViewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its floor: the painting view's triangles with positions only and a pass-through shader (the baseline of
// BM_PaintingViewFrame, which aims to stay within 1.3 times it).
void BM_PaintingViewFloor(benchmark::State& state) {
    Stage& stage = TheStage();
    Engine::Transform* t = stage.camera->GetTransform();
    const Vector3 position = t->Position();
    t->SetPosition(position + t->Forward() * (stage.fitDistance - stage.radius - 30.0f));
    stage.root->SetActive(false);
    stage.floorRoot->SetActive(true);
    stage.Frame();  // first upload
    stage.KeepPicture("-floor");
    for (auto _ : state)
        stage.Frame();
    Describe(state, stage);
    stage.floorRoot->SetActive(false);
    stage.root->SetActive(true);
    t->SetPosition(position);
}
BENCHMARK(BM_PaintingViewFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two above frame by frame in turn, so a busy machine slows both alike: the counter is the painting
// view's median frame over its floor's (the aim: 1.3 or less).
void BM_PaintingViewOverFloor(benchmark::State& state) {
    Stage& stage = TheStage();
    Engine::Transform* t = stage.camera->GetTransform();
    const Vector3 position = t->Position();
    t->SetPosition(position + t->Forward() * (stage.fitDistance - stage.radius - 30.0f));
    std::vector<double> painting, floor;
    auto timed = [&stage](std::vector<double>& into) {
        const auto start = std::chrono::steady_clock::now();
        stage.Frame();
        into.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        stage.root->SetActive(false);
        stage.floorRoot->SetActive(true);
        timed(floor);
        stage.floorRoot->SetActive(false);
        stage.root->SetActive(true);
        timed(painting);
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["painting_ms"] = median(painting);
    state.counters["floor_ms"] = median(floor);
    state.counters["ratio_to_floor"] = state.counters["painting_ms"] / state.counters["floor_ms"];
    t->SetPosition(position);
}
BENCHMARK(BM_PaintingViewOverFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same frame without skipping the triangle groups that face away from the camera.
void BM_LargeModelFrameWithoutGroupSkipping(benchmark::State& state) {
    Stage& stage = TheStage();
    stage.renderer->SetSkipHiddenClusters(false);
    for (auto _ : state)
        stage.Frame();
    Describe(state, stage);
    stage.renderer->SetSkipHiddenClusters(true);
}
BENCHMARK(BM_LargeModelFrameWithoutGroupSkipping)->Unit(benchmark::kMillisecond)->UseRealTime();

// A paint: one chunk's working colours go to its mesh, and the next frame re-uploads that chunk alone.
void BM_LargeModelFrameAfterPaintingOneChunk(benchmark::State& state) {
    Stage& stage = TheStage();
    auto& chunk = stage.model.chunks.front();
    std::vector<Engine::Color> colors = chunk->Colors();
    for (auto _ : state) {
        Repaint(*chunk, colors);
        stage.Frame();
        if (stage.renderer->LastFrame().uploads.colorUploads != 1)
            state.SkipWithError("expected one colour upload");
    }
    Describe(state, stage);
    state.counters["uploadedBytesPerFrame"] = static_cast<double>(stage.renderer->LastFrame().uploads.bytes);
}
BENCHMARK(BM_LargeModelFrameAfterPaintingOneChunk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The upload alone: the chunk's colour array into its buffer, finished.
void BM_OneChunkColourUpload(benchmark::State& state) {
    Stage& stage = TheStage();
    auto& chunk = stage.model.chunks.front();
    std::vector<Engine::Color> colors = chunk->Colors();
    for (auto _ : state) {
        Repaint(*chunk, colors);
        stage.renderer->Meshes().Prepare(chunk);
        Render::Gl().Finish();
    }
    state.counters["bytes"] = static_cast<double>(colors.size() * sizeof(Engine::Color));
    state.counters["vertices"] = static_cast<double>(colors.size());
}
BENCHMARK(BM_OneChunkColourUpload)->Unit(benchmark::kMicrosecond)->UseRealTime();

// For scale: every chunk's colours uploaded, as a paint would cost if it re-sent the whole model.
void BM_WholeModelColourUpload(benchmark::State& state) {
    Stage& stage = TheStage();
    std::vector<std::vector<Engine::Color>> colors;
    for (auto& chunk : stage.model.chunks)
        colors.push_back(chunk->Colors());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (std::size_t i = 0; i < stage.model.chunks.size(); ++i) {
            Repaint(*stage.model.chunks[i], colors[i]);
            stage.renderer->Meshes().Prepare(stage.model.chunks[i]);
            bytes += colors[i].size() * sizeof(Engine::Color);
        }
        Render::Gl().Finish();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WholeModelColourUpload)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
