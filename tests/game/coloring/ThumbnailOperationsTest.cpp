/*
 * Exercises the making of thumbnails from colouring models and the loading of ones already saved,
 * without a real renderer. The fixture builds a camera rig, gives the engine loop a back end that
 * records what stood on the rig at each render, and gives the game client a bundle source held in
 * memory. The operations work over several frames, so a test starts one with a callback, ticks,
 * and then looks at the callback's result, the recorded shots and the files in the data directory.
 * Tests that need a model from a bundle call Bundle first, since the source starts with none.
 */
#include "game/coloring/ThumbnailOperations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/coloring/ColoringObjectThumbScene.h"
#include "game/coloring/DioramaThumbSpriteConverter.h"
#include "game/coloring/RenderToTextureScene.h"
#include "game/coloring/voxel/VoxelColoringProgressData.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/IBundleResourcesFactory.h"
#include "platform/base/Files.h"
#include "platform/bundles/Bundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/RenderBackend.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"
#include "tests/game/coloring/ColoringFixture.h"
#include "tools/contentpack/BundleWriter.h"

namespace ColoringTests {
namespace {

using Engine::Vector3;

/// The null back end, noting what the camera showed when it was drawn into its texture: its zoom, and the
/// face states of the meshes on the rig.
class RecordingBackend : public Engine::NullRenderBackend {
public:
    // Takes its notes before handing on to the null back end, so a shot describes the scene at the
    // moment of the render, even though the rig is reset and the model destroyed soon after.
    bool RenderToTexture(Engine::Camera& camera, Engine::RenderTexture& target) override {
        Shot shot;
        shot.zoom = camera.OrthographicSize();
        for (auto* renderer : Engine::MeshRenderer::ActiveRenderers()) {
            auto* filter = renderer->GetComponent<Engine::MeshFilter>();
            // Only meshes under the rig count: a copy of the model elsewhere in the scene may
            // share the same mesh and must not add to the totals.
            if (!filter || !filter->SharedMesh() || !renderer->GetTransform()->IsChildOf(rig))
                continue;
            // Alpha 1 marks a vertex of a coloured face; any other alpha counts as not coloured.
            // The totals run over all meshes on the rig, so a model of several chunks is summed.
            for (const Engine::Color& c : filter->SharedMesh()->Colors())
                (c.a == 1.0f ? shot.colouredVertices : shot.otherVertices)++;
            if (auto material = renderer->SharedMaterial())
                shot.gray = material->GetFloat("_NumberTextureToGrayValue");
        }
        shots.push_back(shot);
        return NullRenderBackend::RenderToTexture(camera, target);
    }
    struct Shot {
        float zoom = 0.0f;
        // Stays at -1 when no renderer on the rig had a material, which keeps that case apart from
        // a grey value of 0.
        float gray = -1.0f;
        int colouredVertices = 0;
        int otherVertices = 0;
    };
    std::vector<Shot> shots;
    const Engine::Transform* rig = nullptr;
};

/// Bundles made in the test: every asset load finds its bundle at once, or fails when there is none.
class OneBundle : public Content::Game::IBundleResources {
public:
    Mvvm::SceneLoadingResult LoadSceneAsync(std::string_view, Engine::LoadSceneMode) override {
        return Mvvm::SceneLoadingResult::Create();
    }
    std::shared_ptr<const Bundles::BundleManifest> Manifest() const override { return nullptr; }
    void SetManifest(std::shared_ptr<const Bundles::BundleManifest>) override {}
    SpriteAtlasLoad LoadSpriteAtlasAsync(std::string_view) override { return SpriteAtlasLoad::Create(); }
    Bundles::BundleLoader::Result LoadBundleOfAsset(std::string_view file) override {
        // Counts requests, failed ones too, so 0 means the bundle was never asked for.
        ++loads;
        auto result = Bundles::BundleLoader::Result::Create();
        // The result is completed before it is returned, so a caller meets an already finished
        // load. Without a bundle, which is how each test starts, every request fails.
        if (bundle && bundle->Exists(file))
            result.SetResult(bundle);
        else
            result.SetException(std::runtime_error("no bundle holds '" + std::string(file) + "'"));
        return result;
    }
    std::shared_ptr<Bundles::Bundle> bundle;
    int loads = 0;
};

// Hands out the one shared source each time, so a bundle put into it after the client got the
// factory is still the one that gets used.
class Factory : public Content::Game::IBundleResourcesFactory {
public:
    explicit Factory(std::shared_ptr<OneBundle> b) : resources(std::move(b)) {}
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override { return resources; }
    std::shared_ptr<OneBundle> resources;
};

class ThumbnailOperationsTest : public ColoringTest {
protected:
    ThumbnailOperationsTest() {
        Engine::Loop::SetRenderer(backend);
        // The rig: a pivot 5 up with the camera on it, all inactive until a model is on it.
        Engine::GameObject* root = Engine::GameObject::Create("RenderToTextureScene");
        rig = root->AddComponent<RenderToTextureScene>();
        Engine::GameObject* pivot = Engine::GameObject::Create("Pivot", root->GetTransform());
        pivot->GetTransform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
        rig->cameraPivotPitchYaw = pivot->AddComponent<Touch::PitchYaw>();
        Engine::GameObject* eye = Engine::GameObject::Create("Camera", pivot->GetTransform());
        eye->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, -50.0f));
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetBackgroundColor(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(32, 24));
        zoom = eye->AddComponent<Touch::CameraZoom>();
        rig->renderToTextureCamera = camera;
        // Switched off once the rig is complete, so that a test can see the operation turn it on
        // for the picture and off afterwards.
        root->SetActive(false);
        backend->rig = root->GetTransform();
        client = Content::Game::BrimlowGameClient::Instance().Get();
        client->SetBundleResourcesFactory(std::make_shared<Factory>(bundles));
    }
    // The loop outlives the fixture, so the recording back end is taken out again and does not
    // reach the next test.
    ~ThumbnailOperationsTest() override { Engine::Loop::SetRenderer(nullptr); }

    Vector3 PivotPosition() const { return rig->cameraPivotPitchYaw->GetTransform()->Position(); }
    static std::filesystem::path DataFile(const std::string& name) {
        return Engine::Application::PersistentDataPath() / name;
    }
    /// The model's template and its files in a bundle of their own.
    void Bundle(const ContentPack::VoxelModel& model, const std::string& name) {
        ASSERT_TRUE(Place(model, name));
        // Place also leaves a live model in the scene. It goes at once, so that later searches for
        // a colouring object do not find it; what is wanted here is the files Place wrote.
        Engine::Object::DestroyImmediate(Engine::FindObjectOfType<VoxelColoringObject>()->GetGameObject());
        std::vector<ContentPack::BundleAsset> assets;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            if (!entry.is_regular_file())
                continue;
            auto bytes = Base::Files::ReadAll(entry.path());
            ASSERT_TRUE(bytes);
            // Asset names are paths relative to the resources folder, with forward slashes on any
            // platform, to match the form the operations ask for, as in Models/Block.
            assets.push_back({std::filesystem::relative(entry.path(), resources).generic_string(), *bytes});
        }
        auto built = ContentPack::BundleWriter::Build(std::move(assets));
        ASSERT_TRUE(built) << built.Message();
        auto opened = Bundles::Bundle::OpenMemory(built.Value(), "models");
        ASSERT_TRUE(opened) << opened.Message();
        bundles->bundle = opened.Value();
    }
    // Neighbouring voxels alternate between 0 and 1, so the block uses both of its two colours.
    ContentPack::VoxelModel Block(int sx, int sy, int sz) {
        return Grid(sx, sy, sz, 2, [](int x, int y, int z) { return (x + y + z) % 2; });
    }

    // Default initialisers run before the constructor's body, which already needs both the back
    // end and the bundle source.
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    std::shared_ptr<OneBundle> bundles = std::make_shared<OneBundle>();
    RenderToTextureScene* rig = nullptr;
    Touch::CameraZoom* zoom = nullptr;
    Content::Game::BrimlowGameClient* client = nullptr;
};

TEST_F(ThumbnailOperationsTest, AModelIsFramedByItsSizeAndTheRigPutBackAfterItsPicture) {
    struct Case {
        int sx, sy, sz;
        float zoom;
        float raised;
    };
    // The zoom is 0.7 of the wide side: 20 x 0.7 = 14 and 11 x 0.7 = 7.7. The pivot goes up by
    // half the height in whole numbers: 12 / 2 = 6, and 7 / 2 = 3 and not 3.5.
    for (const Case& c : {Case{20, 12, 8, 14.0f, 6.0f}, Case{11, 7, 11, 7.7f, 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.sx) + "x" + std::to_string(c.sy) + "x" + std::to_string(c.sz));
        // The back end is shared by both cases; without this the second would find two shots.
        backend->shots.clear();
        VoxelColoringObject* model = Make(Block(c.sx, c.sy, c.sz), "Block");
        ASSERT_TRUE(model);
        std::shared_ptr<Engine::Texture2D> saved;
        std::string savedName = "none";
        ThumbnailOperations::SaveTextureFromColoringObject(
            rig, model->GetGameObject(), "Tmb_Block_C",
            [&](std::shared_ptr<Engine::Texture2D> texture, const std::string& name) {
                saved = std::move(texture);
                savedName = name;
            });
        Tick();  // the queue's first step frames the model
        EXPECT_TRUE(rig->GetGameObject()->ActiveSelf());
        EXPECT_EQ(model->GetTransform()->Parent(), rig->GetTransform());
        EXPECT_NEAR(zoom->Zoom(), c.zoom, 1e-4f);
        // The lower limit is a fifth of the framing zoom, 2.8 for a zoom of 14, and the upper
        // limit is the framing zoom itself.
        EXPECT_NEAR(zoom->ZoomMin(), c.zoom * 0.2f, 1e-4f);
        EXPECT_NEAR(zoom->ZoomMax(), c.zoom, 1e-4f);
        EXPECT_NEAR(PivotPosition().y, 5.0f + c.raised, 1e-4f);
        // The render, the save and the clean-up come in later frames, which is why the framing
        // could be looked at above while the rig was still on.
        Tick(3);
        ASSERT_EQ(backend->shots.size(), 1u);
        EXPECT_NEAR(backend->shots[0].zoom, c.zoom, 1e-4f) << "drawn at the framing zoom";
        EXPECT_EQ(backend->shots[0].gray, 1.0f) << "numbers greyed out";
        ASSERT_TRUE(saved);
        EXPECT_EQ(savedName, "Tmb_Block_C");
        EXPECT_EQ(saved->Width(), 32);
        EXPECT_TRUE(Base::Files::Exists(DataFile("Tmb_Block_C.png")));
        EXPECT_EQ(Engine::FindObjectOfType<VoxelColoringObject>(), nullptr) << "the model is gone";
        EXPECT_FALSE(rig->GetGameObject()->ActiveSelf());
        // Back to the height the fixture gave it; if the offset stayed, the second case would
        // start from 11 instead of 5.
        EXPECT_NEAR(PivotPosition().y, 5.0f, 1e-4f);
    }
}

TEST_F(ThumbnailOperationsTest, WithoutAnObjectTheSaveAnswersNothing) {
    // A null object still gets exactly one answer, with no texture and an empty name, so a caller
    // waiting on the callback is not left hanging.
    int calls = 0;
    ThumbnailOperations::SaveTextureFromColoringObject(
        rig, nullptr, "Tmb_X_C", [&](std::shared_ptr<Engine::Texture2D> texture, const std::string& name) {
            ++calls;
            EXPECT_FALSE(texture);
            EXPECT_EQ(name, "");
        });
    Tick(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(backend->shots.empty());
}

TEST_F(ThumbnailOperationsTest, ASavedPictureIsLoadedWithoutTheBundleOrARender) {
    Engine::Texture2D picture(3, 2);
    picture.Set(1, 1, Engine::Color32(10, 200, 30, 255));
    ASSERT_TRUE(Base::Files::CreateDirectories(DataFile("Models")));
    ASSERT_TRUE(Base::Files::WriteAtomic(DataFile("Models/Duck.png"), picture.EncodePng()));
    std::shared_ptr<Engine::Texture2D> loaded;
    ThumbnailOperations::LoadTextureFromAssetOrSavedTexture(
        rig, "Models/Duck", [&](std::shared_ptr<Engine::Texture2D> texture) { loaded = std::move(texture); });
    Tick(3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->At(1, 1), Engine::Color32(10, 200, 30, 255));
    EXPECT_EQ(bundles->loads, 0);
    EXPECT_TRUE(backend->shots.empty());
}

TEST_F(ThumbnailOperationsTest, AThumbnailShowsTheSavedProgressAndLeavesItsFileAlone) {
    // A record that does not fit the model (an index past its voxels): a restore would repair it and delete
    // the file. The first two voxels are coloured in it.
    Bundle(Block(4, 3, 2), "Block");
    VoxelColoringProgressData record(4);
    // The block has 4 x 3 x 2 = 24 voxels, so 999 lies far past the last index, 23.
    for (int index : {0, 1, 999})
        record.AddVoxelIndex(index);
    ASSERT_TRUE(Base::Files::CreateDirectories(Engine::Application::PersistentDataPath()));
    ASSERT_TRUE(Base::Files::WriteAtomic(DataFile("Block.cpd"), record.Serialize()));
    const auto progressFile = DataFile("Block.cpd");
    const auto before = Base::Files::ReadAll(progressFile);
    ASSERT_TRUE(before);

    // The faces the two recorded voxels have, as the content gives them.
    int colouredFaceVertices = 0;
    {
        VoxelColoringObject* reference = Make(Block(4, 3, 2), "Reference");
        const auto& voxels = reference->GetVoxelColoringStructure()->voxels;
        // Each start index stands for one face of four vertices, so a voxel with three outer faces
        // adds 12.
        colouredFaceVertices = static_cast<int>(voxels[0].meshVertexStartIndices.size() +
                                                voxels[1].meshVertexStartIndices.size()) *
                               4;
        Engine::Object::DestroyImmediate(reference->GetGameObject());
    }
    // A copy of the same template on screen meanwhile: it shares the bundle's meshes.
    auto liveTemplate = Engine::Assets::Load<Engine::Template>(bundles->bundle, "Models/Block");
    ASSERT_TRUE(liveTemplate);
    Engine::GameObject* live = Engine::Instantiate(liveTemplate);
    Engine::Mesh& liveMesh = *live->GetComponentInChildren<Engine::MeshFilter>()->SharedMesh();
    // A copy by value, because liveMesh is a reference to the shared mesh and would otherwise be
    // compared with itself.
    const std::vector<Engine::Color> liveColours = liveMesh.Colors();

    std::shared_ptr<Engine::Texture2D> loaded;
    ThumbnailOperations::LoadTextureFromAssetOrSavedTexture(
        rig, "Models/Block",
        [&](std::shared_ptr<Engine::Texture2D> texture) { loaded = std::move(texture); });
    Tick(4);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(backend->shots.size(), 1u);
    // The two recorded voxels' faces coloured, every other face not; the index past the voxels is passed over.
    EXPECT_EQ(backend->shots[0].colouredVertices, colouredFaceVertices);
    // The live copy has the same mesh, so its number of colours is the vertex total, and what
    // remains after the coloured ones must be uncoloured.
    EXPECT_EQ(backend->shots[0].otherVertices, static_cast<int>(liveColours.size()) - colouredFaceVertices);
    EXPECT_EQ(liveMesh.Colors(), liveColours) << "the copy on screen keeps its faces";
    const auto after = Base::Files::ReadAll(progressFile);
    ASSERT_TRUE(after) << "the progress file stays";
    EXPECT_EQ(*after, *before);
    // The new picture is also kept under the asset path in the data directory, where a later load
    // can find it without a render.
    EXPECT_TRUE(Base::Files::Exists(DataFile("Models/Block.png")));
}

TEST_F(ThumbnailOperationsTest, WithoutProgressEveryFaceShowsNotColoured) {
    // No progress record is written for this name, so the model is shown as it is before any
    // colouring.
    Bundle(Block(3, 2, 2), "Fresh");
    std::shared_ptr<Engine::Texture2D> loaded;
    ThumbnailOperations::LoadTextureFromAssetOrSavedTexture(
        rig, "Models/Fresh",
        [&](std::shared_ptr<Engine::Texture2D> texture) { loaded = std::move(texture); });
    Tick(4);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(backend->shots.size(), 1u);
    EXPECT_EQ(backend->shots[0].colouredVertices, 0);
    // Keeps the zero above meaningful: it would also come out if no mesh had been on the rig.
    EXPECT_GT(backend->shots[0].otherVertices, 0);
}

TEST_F(ThumbnailOperationsTest, ATemplateThatDoesNotLoadAnswersNothing) {
    int calls = 0;
    // Starts non-null, so that the null checked below must have come from the callback.
    std::shared_ptr<Engine::Texture2D> loaded = std::make_shared<Engine::Texture2D>();
    ThumbnailOperations::LoadTextureFromAssetOrSavedTexture(rig, "Models/Missing",
                                                            [&](std::shared_ptr<Engine::Texture2D> texture) {
                                                                ++calls;
                                                                loaded = std::move(texture);
                                                            });
    Tick(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("Load failure.Error:"));
    EXPECT_TRUE(backend->shots.empty());
}

TEST_F(ThumbnailOperationsTest, TheRigAndTheToolsSettingsLoadFromATemplate) {
    // The template leaves out the two suffixes and thumbViewMagicFactor, so the values checked for
    // them below are the component's defaults. The refs are paths from the root, with the
    // component to take from the object found there.
    const char* json = R"({
      "name": "ThumbScene",
      "components": [
        {"type": "RenderToTextureScene", "renderToTextureCamera": {"ref": "Pivot/Camera", "component": "Camera"},
         "cameraPivotPitchYaw": {"ref": "Pivot", "component": "PitchYaw"}},
        {"type": "ColoringObjectThumbScene", "assetPathList": ["Models/Duck", "Models/Oak"], "prefix": "T_",
         "cameraZoom": {"ref": "Pivot/Camera", "component": "CameraZoom"}},
        {"type": "DioramaThumbSpriteConverter"}
      ],
      "children": [
        {"name": "Pivot", "components": [{"type": "PitchYaw"}],
         "children": [{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraZoom"}]}]}
      ]
    })";
    std::string error;
    auto parsed = Engine::Template::Parse(json, "ThumbScene.json", nullptr, error);
    ASSERT_TRUE(parsed) << error;
    Engine::GameObject* scene = Engine::Instantiate(parsed);
    auto* loadedRig = scene->GetComponent<RenderToTextureScene>();
    ASSERT_TRUE(loadedRig);
    EXPECT_EQ(loadedRig->renderToTextureCamera.Get(), scene->GetComponentInChildren<Engine::Camera>());
    EXPECT_EQ(loadedRig->cameraPivotPitchYaw.Get(), scene->GetComponentInChildren<Touch::PitchYaw>());
    auto* settings = scene->GetComponent<ColoringObjectThumbScene>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->assetPathList, (std::vector<std::string>{"Models/Duck", "Models/Oak"}));
    EXPECT_EQ(settings->prefix, "T_");
    EXPECT_EQ(settings->suffixColored, "_C");
    EXPECT_EQ(settings->suffixNotColored, "_NC");
    EXPECT_FLOAT_EQ(settings->thumbViewMagicFactor, 0.7f);
    EXPECT_EQ(settings->cameraZoom.Get(), scene->GetComponentInChildren<Touch::CameraZoom>());
    EXPECT_TRUE(scene->GetComponent<DioramaThumbSpriteConverter>());
}

}  // namespace
}  // namespace ColoringTests
