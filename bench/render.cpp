// Frame time of the GL renderer on the software rasteriser at the game's window size, with a model the size
// of the largest sample (50,000 surface voxels), and the cost of re-uploading one chunk's colours after a
// paint. Baseline: a frame that only clears the screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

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
#include "platform/render/Window.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr std::size_t ChunkVertexLimit = 65536;
// The whole model (about 140 voxels across) fits the width of the portrait screen at 40 degrees of view, as
// the colouring screen first shows it.
constexpr float FitDistance = 340.0f;

struct Model {
    std::vector<std::shared_ptr<Engine::Mesh>> chunks;
    int voxels = 0;
    int faces = 0;
    int size = 0;
};

// A lumpy ball whose surface voxels (the only ones a model keeps) number about 50,000, cut into chunk
// meshes of at most 65,536 vertices, one face of four vertices per open side.
Model MakeModel() {
    const int n = 150;
    const float centre = n * 0.5f;
    auto solid = [&](int x, int y, int z) {
        if (x < 0 || y < 0 || z < 0 || x >= n || y >= n || z >= n)
            return false;
        float dx = x - centre, dy = y - centre, dz = z - centre;
        float r = std::sqrt(dx * dx + dy * dy + dz * dz);
        float bumps =
            4.0f * std::sin(x * 0.21f) * std::cos(z * 0.17f) + 3.0f * std::sin(y * 0.23f + x * 0.05f);
        return r < 64.0f + bumps;
    };
    static const Vector3 normals[6] = {Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                       Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
    Model model;
    model.size = n;
    std::vector<Vector3> positions, faceNormals;
    std::vector<Vector2> uv;
    std::vector<Engine::Color> colors;
    std::vector<float> numbers;
    std::vector<std::uint32_t> triangles;
    auto flush = [&] {
        if (positions.empty())
            return;
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(faceNormals));
        mesh->SetUv(std::move(uv));
        mesh->SetColors(std::move(colors));
        mesh->SetNumbers(std::move(numbers));
        mesh->SetTriangles(std::move(triangles));
        model.chunks.push_back(mesh);
        positions = {};
        faceNormals = {};
        uv = {};
        colors = {};
        numbers = {};
        triangles = {};
    };
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                if (!solid(x, y, z))
                    continue;
                int open = 0;
                for (const Vector3& d : normals)
                    open += solid(x + int(d.x), y + int(d.y), z + int(d.z)) ? 0 : 1;
                if (open == 0)
                    continue;
                if (positions.size() + 4 * open > ChunkVertexLimit)
                    flush();
                ++model.voxels;
                int palette = (y / 6 + (x / 9) % 3) % 24;
                Engine::Color c(0.3f + 0.03f * palette, 0.8f - 0.02f * palette, 0.5f,
                                palette % 3 == 0 ? 1.0f : 0.5f);
                for (const Vector3& nrm : normals) {
                    if (solid(x + int(nrm.x), y + int(nrm.y), z + int(nrm.z)))
                        continue;
                    ++model.faces;
                    Vector3 up = nrm.y != 0.0f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
                    Vector3 right = Vector3::Cross(up, nrm * -1.0f);
                    Vector3 mid = Vector3(x + 0.5f, y + 0.5f, z + 0.5f) + nrm * 0.5f;
                    auto start = static_cast<std::uint32_t>(positions.size());
                    positions.push_back(mid + (right * -1.0f - up) * 0.5f);
                    positions.push_back(mid + (up - right) * 0.5f);
                    positions.push_back(mid + (right + up) * 0.5f);
                    positions.push_back(mid + (right - up) * 0.5f);
                    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
                        uv.push_back(corner);
                        faceNormals.push_back(nrm);
                        colors.push_back(c);
                        numbers.push_back(float(palette + 1));
                    }
                    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                        triangles.push_back(start + k);
                }
            }
        }
    }
    flush();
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
        model = MakeModel();
        auto* cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(40.0f);
        camera->SetBackgroundColor(Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
        Engine::Quaternion rotation = Engine::Quaternion::Euler(Vector3(20.0f, -30.0f, 0.0f));
        Vector3 centre(model.size * 0.5f, model.size * 0.5f, model.size * 0.5f);
        cameraObject->GetTransform()->SetPositionAndRotation(
            centre - (rotation * Vector3::Forward()) * FitDistance, rotation);
        material = std::make_shared<Engine::Material>("VoxelChunk");
        root = Engine::GameObject::Create("Model");
        for (auto& chunk : model.chunks) {
            auto* o = Engine::GameObject::Create("Chunk", root->GetTransform());
            o->AddComponent<Engine::MeshFilter>()->SetSharedMesh(chunk);
            o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        }
        Frame();  // first upload
        // BRIMLOW_BENCH_PICTURE=FILE keeps a picture of what is measured.
        if (const char* picture = std::getenv("BRIMLOW_BENCH_PICTURE")) {
            renderer->Render({camera});
            (void)Render::Image::ReadFramebuffer(0, 0, Width, Height).WritePng(picture);
        }
    }
    void Frame() {
        renderer->Render({camera});
        window->Swap();
        Render::Gl().Finish();
    }
    std::unique_ptr<Render::Window> window;
    std::shared_ptr<Render::GlRenderer> renderer;
    Model model;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::GameObject* root = nullptr;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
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

// Zoomed in to paint: about 20 voxels across the screen, 30 units from the surface, numbers shown.
void BM_PaintingViewFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    Engine::Transform* t = stage.camera->GetTransform();
    const Vector3 position = t->Position();
    t->SetPosition(position + t->Forward() * (FitDistance - 94.0f));
    for (auto _ : state)
        stage.Frame();
    Describe(state, stage);
    t->SetPosition(position);
}
BENCHMARK(BM_PaintingViewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        colors[0].a = colors[0].a == 1.0f ? 0.5f : 1.0f;
        chunk->SetColors(std::span<const Engine::Color>(colors));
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
        colors[0].a = colors[0].a == 1.0f ? 0.5f : 1.0f;
        chunk->SetColors(std::span<const Engine::Color>(colors));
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
            colors[i][0].a = colors[i][0].a == 1.0f ? 0.5f : 1.0f;
            stage.model.chunks[i]->SetColors(std::span<const Engine::Color>(colors[i]));
            stage.renderer->Meshes().Prepare(stage.model.chunks[i]);
            bytes += colors[i].size() * sizeof(Engine::Color);
        }
        Render::Gl().Finish();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WholeModelColourUpload)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
