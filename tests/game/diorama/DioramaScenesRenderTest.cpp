/*
 * Renders the sample dioramas and compares the frames with reference images kept in the source
 * tree. One suite runs per diorama id and switches a single loaded world from uncoloured to
 * coloured, taking a frame in each state. The other needs game data as well, so its fixture fills
 * the process-wide table and container before the client builds its diorama data, then plays the
 * completion coroutine and takes two frames along its timeline. Both hand LoadSampleDiorama a
 * callback that ticks the fixture.
 */
#include <gtest/gtest.h>

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/Table.h"
#include "game/diorama/DioramaNotColoredShader.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/render/WidgetCanvasPass.h"
#include "tests/game/diorama/DioramaContent.h"
#include "tests/platform/render/RenderFixture.h"

namespace DioramaTests {
namespace {

constexpr int Width = 270;
constexpr int Height = 480;

class DioramaScenesRenderTest : public RenderTests::RenderTest, public ::testing::WithParamInterface<int> {
protected:
    DioramaScenesRenderTest() : RenderTest(Width, Height) {
        // The guard keeps the constructor from dereferencing a null renderer. A failed shader
        // registration is reported with its message but does not stop the constructor.
        if (renderer) {
            Base::Status added = DioramaNotColoredShader::AddTo(renderer->Shaders());
            EXPECT_TRUE(added) << added.Message();
        }
        Engine::SceneManager::CreateScene("Main");
    }
};

TEST_P(DioramaScenesRenderTest, TheSampleDioramaDrawsUncolouredAndColoured) {
    VoxelDioramaWorld* world = LoadSampleDiorama(GetParam(), [this] { Tick(); });
    ASSERT_TRUE(world);
    world->SetThemeObjectColoringStateAll(false, true, true);
    const auto name = "Diorama" + std::to_string(GetParam());
    EXPECT_TRUE(RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/diorama/references",
                                                RenderFrame(), name + "_NotColored"));
    world->SetThemeObjectColoringStateAll(true, true, true);
    world->PlayDioramaCompleteStateOnlyEvent();
    // The event started on the line above gets 30 ticks to advance before the coloured frame is
    // taken.
    Tick(30);
    EXPECT_TRUE(RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/diorama/references",
                                                RenderFrame(), name + "_Colored"));
}

/// The tutorial diorama's completion event as the player sees it: the objects coming back one by one, the
/// structures fading in, the healing message and the confetti on the foreground canvas.
class DioramaCompletionRenderTest : public RenderTests::RenderTest {
protected:
    DioramaCompletionRenderTest() : RenderTest(Width, Height) {
        if (renderer) {
            EXPECT_TRUE(DioramaNotColoredShader::AddTo(renderer->Shaders()));
            renderer->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
        }
        Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
        Engine::SceneManager::CreateScene("Main");
        // The container and tables are static state shared by the whole test process, so they are
        // emptied first. Clearing after Table::Add would drop the row that the client reads below.
        Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Clear();
        Table::ClearForTests();
        auto row = std::make_shared<DioramaTable>();
        row->Id = 100033;
        row->ThemeId = 1;
        row->IsAvailable = true;
        row->HealingMsgStringId = "Diorama_100033_Healing";
        Table::Add<DioramaTable>(Table::DioramaTable, row->Id, row);
        client = Content::Game::BrimlowGameClient::Instance();
        client->Initialize();
        // Copies from the table only what is already in it, so the row must be added and the
        // client initialised before this call.
        client->GameDataService()->AddDioramaGameDatasFromTable(Table::DioramaTable);
        UseSampleDioramaMessages();
    }
    ~DioramaCompletionRenderTest() override {
        Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Clear();
        Table::ClearForTests();
    }

    Engine::Ref<Content::Game::BrimlowGameClient> client;
};

TEST_F(DioramaCompletionRenderTest, TheCompletionEventBringsTheMeadowBack) {
    VoxelDioramaWorld* world = LoadSampleDiorama(100033, [this] { Tick(); });
    ASSERT_TRUE(world);
    world->Initialize(100033);
    world->SetColoringCompleteStateOnlyStructure(false);
    world->InitializeDioramaCompleteStateOnlyEvent();
    client->StartCoroutine(world->PlayDioramaCompleteEvent(), world);
    const auto references = TestSupport::SourceDir() / "tests/game/diorama/references";
    // Tick counts add up: the first frame is taken after 150 ticks and the second after 150 + 200
    // = 350. Changing the first count therefore shifts both images.
    Tick(150);
    EXPECT_TRUE(RenderTests::MatchesReferenceIn(references, RenderFrame(), "Diorama100033_CompletionReveal"));
    Tick(200);
    EXPECT_TRUE(
        RenderTests::MatchesReferenceIn(references, RenderFrame(), "Diorama100033_CompletionCelebrate"));
}

// The id becomes part of the image names, for example Diorama100034_NotColored and
// Diorama100034_Colored, so each id added here needs two reference images.
INSTANTIATE_TEST_SUITE_P(SampleDioramas, DioramaScenesRenderTest, ::testing::Values(100033, 100034, 100035));

}  // namespace
}  // namespace DioramaTests
