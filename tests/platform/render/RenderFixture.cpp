/*
 * Sets up and tears down the engine, window and renderer for tests that draw, and offers cameras,
 * simple models and picture comparison. The constructor opens an offscreen window, builds the
 * renderer on its GL context and gives it to the engine loop, so that each tick draws a frame that
 * can be read back. Comparison either checks a picture against a stored PNG or, when an
 * environment variable is set, rewrites that PNG.
 */
#include "tests/platform/render/RenderFixture.h"

#include <cstdlib>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace RenderTests {

std::filesystem::path TestFontFile() {
    return BRIMLOW_TEST_FONT;
}

RenderTest::RenderTest(int width_, int height_, Render::GlApi api) : width(width_), height(height_) {
    // Same pictures on every machine: Mesa's software rasteriser, no display needed.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Both variables must be set before the window opens, since Mesa reads them while it starts
    // up. The final 0 keeps a value already present in the environment.
    setenv("LP_NUM_THREADS", "2", 0);
    Render::WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    options.api = api;
    std::string error;
    window = Render::Window::Open(options, error);
    if (!window) {
        // ASSERT macros cannot be used in a constructor, so the failure is recorded and the
        // remaining steps, which need the window, are left out.
        ADD_FAILURE() << "no offscreen GL context: " << error;
        return;
    }
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    Engine::Screen::SetSize(w, h);
    // Needs the open window: the shaders take their version line from its context.
    renderer = std::make_shared<Render::GlRenderer>(window->GlslVersionLine(), TestFontFile());
    EXPECT_TRUE(renderer->IsValid());
    // The game's voxel shader, as the front end adds it.
    Base::Status added = VoxelChunkShader::AddTo(renderer->Shaders());
    EXPECT_TRUE(added) << added.Message();
    Engine::Loop::SetRenderer(renderer);
}

RenderTest::~RenderTest() {
    // Goes back through the setup in reverse: the loop gives up the renderer before it is
    // released, and the window goes last because GL calls need its context.
    Engine::Loop::Reset();
    Engine::Loop::SetRenderer(nullptr);
    renderer.reset();
    window.reset();
}

Render::Image RenderTest::RenderFrame() {
    // The tick draws the frame; reading at once gets that picture before another one replaces it.
    Tick();
    return Render::Image::ReadFramebuffer(0, 0, width, height);
}

Engine::Camera* RenderTest::MakeOrthographicCamera(Engine::Vector3 target, float size,
                                                   Engine::Color background) {
    auto* object = Engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The size is half the height of the view, so 1.5 shows 3 units from top to bottom.
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(background);
    // Looking down at a front corner, as the colouring screen first shows a model.
    Engine::Quaternion rotation = Engine::Quaternion::Euler(Engine::Vector3(30.0f, -35.0f, 0.0f));
    // Steps back 20 units against the view direction, which puts the target in the middle of the
    // picture. With a pitch of 30 degrees the camera ends up 10 units above it. The distance does
    // not change the scale, as the camera is orthographic.
    object->GetTransform()->SetPositionAndRotation(target - (rotation * Engine::Vector3::Forward()) * 20.0f,
                                                   rotation);
    return camera;
}

Engine::Camera* RenderTest::MakeFrontCamera() {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    camera->SetBackgroundColor(Engine::Color(0, 0, 0, 1));
    camera->GetTransform()->SetPosition(Engine::Vector3(0, 0, -5));
    return camera;
}

std::shared_ptr<Engine::Mesh> FacingQuad() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({Engine::Vector3(-1, -1, 0), Engine::Vector3(-1, 1, 0), Engine::Vector3(1, 1, 0),
                       Engine::Vector3(1, -1, 0)});
    // Both triangles run clockwise as seen from negative z, which makes that side the front; the
    // reverse order would turn the quad away from the front camera.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Engine::Mesh> FacingQuad(Engine::Color color) {
    auto mesh = FacingQuad();
    // One colour for each of the four vertices; a colour array of another length would not fit the
    // mesh.
    mesh->SetColors(std::vector<Engine::Color>(4, color));
    return mesh;
}

Engine::GameObject* RenderTest::MakeModel(std::shared_ptr<Engine::Mesh> mesh,
                                          std::shared_ptr<Engine::Material> material,
                                          Engine::Vector3 position) {
    auto* object = Engine::GameObject::Create("Model");
    object->GetTransform()->SetPosition(position);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

::testing::AssertionResult MatchesReference(const Render::Image& image, const std::string& name,
                                            int channelTolerance, double allowedShare) {
    // Lies in the source tree, so rewritten references replace the stored ones rather than files
    // of the build.
    return MatchesReferenceIn(TestSupport::SourceDir() / "tests/platform/render/references", image, name,
                              channelTolerance, allowedShare);
}

::testing::AssertionResult MatchesReferenceIn(const std::filesystem::path& referenceDir,
                                              const Render::Image& image, const std::string& name,
                                              int channelTolerance, double allowedShare) {
    const auto referenceFile = referenceDir / (name + ".png");
    // Any value counts, even "0", as only the variable's presence is tested. Nothing is compared
    // in this mode, so a test passes whenever the file can be written.
    if (std::getenv("BRIMLOW_UPDATE_REFERENCES")) {
        auto status = image.WritePng(referenceFile);
        if (!status)
            return ::testing::AssertionFailure() << status.Message();
        return ::testing::AssertionSuccess();
    }
    // For tests/platform/render/references this gives test-output/render. A trailing slash on the
    // folder would give test-output/references instead.
    const auto outDir = TestSupport::BuildDir() / "test-output" / referenceDir.parent_path().filename();
    std::string error;
    auto reference = Render::Image::ReadPng(referenceFile, error);
    if (!reference) {
        std::filesystem::create_directories(outDir);
        (void)image.WritePng(outDir / (name + ".png"));
        return ::testing::AssertionFailure() << "no reference: " << error << " (picture in " << outDir << ")";
    }
    // Checked before the pixel loop, which reads both pictures at the same positions.
    if (reference->Width() != image.Width() || reference->Height() != image.Height()) {
        std::filesystem::create_directories(outDir);
        (void)image.WritePng(outDir / (name + ".png"));
        return ::testing::AssertionFailure()
               << "size " << image.Width() << "x" << image.Height() << ", reference " << reference->Width()
               << "x" << reference->Height();
    }
    Render::Image diff(image.Width(), image.Height());
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Engine::Color32 a = image.At(x, y), b = reference->At(x, y);
            // The channel that is furthest off decides, not the sum: with a tolerance of 24,
            // differences of 24, 20 and 20 still pass, while a single 25 does not.
            int d = std::max(
                {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            worst = std::max(worst, d);
            bool off = d > channelTolerance;
            differing += off ? 1 : 0;
            // Differing pixels become magenta on a copy darkened to a third, so that even a few
            // stand out.
            diff.Set(
                x, y,
                off ? Engine::Color32(255, 0, 255, 255) : Engine::Color32(a.r / 3, a.g / 3, a.b / 3, 255));
        }
    }
    // At the default share of 0.01, a 128 by 128 picture has 16384 pixels and may differ in 163 of
    // them; 164 fail.
    const double share = double(differing) / (double(image.Width()) * image.Height());
    if (share <= allowedShare)
        return ::testing::AssertionSuccess();
    std::filesystem::create_directories(outDir);
    (void)image.WritePng(outDir / (name + ".png"));
    (void)diff.WritePng(outDir / (name + ".diff.png"));
    return ::testing::AssertionFailure()
           << differing << " pixels (" << share * 100.0 << "%) differ from " << name << ".png by more than "
           << channelTolerance << " (worst " << worst << "); see " << outDir;
}

}  // namespace RenderTests
