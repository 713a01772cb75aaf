#include <gtest/gtest.h>

#include <cstdlib>

#include "game/coloring/voxel/VoxelChunkShader.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaNotColoredShader.h"
#include "game/diorama/DioramaPlayCompleteView.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/WidgetCanvasPass.h"
#include "platform/render/Window.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "tests/game/diorama/DioramaContent.h"
#include "tests/game/diorama/DioramaPlayFixture.h"
#include "tests/platform/render/RenderFixture.h"

namespace DioramaPlayTests {
namespace {

constexpr int Width = 360;
constexpr int Height = 640;

/// The diorama play screen over a sample diorama, drawn offscreen by the GL renderer with the game's
/// shaders and the diorama message table's texts.
class DioramaPlayScreenshotTest : public DioramaPlayTest {
protected:
    DioramaPlayScreenshotTest() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        Render::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.offscreen = true;
        std::string error;
        window_ = Render::Window::Open(options, error);
        if (!window_) {
            ADD_FAILURE() << "no offscreen GL context: " << error;
            return;
        }
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        Engine::Screen::SetSize(w, h);
        renderer_ =
            std::make_shared<Render::GlRenderer>(window_->GlslVersionLine(), RenderTests::TestFontFile());
        EXPECT_TRUE(VoxelChunkShader::AddTo(renderer_->Shaders()));
        EXPECT_TRUE(DioramaNotColoredShader::AddTo(renderer_->Shaders()));
        renderer_->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
        Engine::Loop::SetRenderer(renderer_);
        DioramaTests::UseSampleDioramaMessages();
    }
    ~DioramaPlayScreenshotTest() override {
        Engine::Loop::SetRenderer(nullptr);
        renderer_.reset();
        window_.reset();
    }

    ::testing::AssertionResult LooksLike(const std::string& name) {
        Tick();
        Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
        return RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/diorama/references",
                                               picture, name);
    }
    void CompleteTutorial() { client->GameDataService()->GetTutorialGameData()->SetTutorialCompleted(true); }

private:
    std::unique_ptr<Render::Window> window_;
    std::shared_ptr<Render::GlRenderer> renderer_;
};

// The tutorial diorama as the player first meets it: the name, no object confirmed, the back button hidden
// and the finger on the first cell.
TEST_F(DioramaPlayScreenshotTest, TheTutorialDioramaMainView) {
    AddSampleDiorama(100033, {{103301, "Cube4"}, {103302, "Oak"}});
    NewGame();
    ASSERT_TRUE(Enter(100033));
    Tick(30);
    EXPECT_TRUE(LooksLike("DioramaPlay_TutorialMainView"));
}

// A diorama on its way, and its list of every kind of cell: confirmed, waiting for its notice (with the
// notice above its object), under way, and the three closed lock types at the list's end.
TEST_F(DioramaPlayScreenshotTest, ADioramaOnItsWayAndACellListOfEveryKind) {
    AddSampleDiorama(100034, {{103401, "House"},
                              {103402, "Checkerboard", ObjectLockType::Ads_Reward},
                              {103403, "Kite"},
                              {103404, "Swing", ObjectLockType::Share},
                              {103405, "Bell", ObjectLockType::Time},
                              {103406, "Flag", ObjectLockType::Hidden}});
    NewGame();
    CompleteTutorial();
    Object(103401)->CompleteProgress().SetValue(100);
    Object(103401)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103402)->CompleteProgress().SetValue(100);
    Object(103403)->CompleteProgress().SetValue(37);
    ASSERT_TRUE(Enter(100034));
    Tick(30);
    EXPECT_TRUE(LooksLike("DioramaPlay_MainView"));
    Widgets::RecyclingListView* list = MainView().objectCellScroller.Get();
    list->SetScrollPosition(list->ScrollSize());
    Tick(5);
    EXPECT_TRUE(LooksLike("DioramaPlay_CellList"));
}

// The tutorial diorama's completion event behind the completion view, then its confirm button once the
// event has played.
TEST_F(DioramaPlayScreenshotTest, TheCompletionEvent) {
    AddSampleDiorama(100033, {{103301, "Cube4"}, {103302, "Oak"}});
    NewGame();
    CompleteTutorial();
    Object(103301)->CompleteProgress().SetValue(100);
    Object(103301)->SetComplteNotice(ColoringCompleteState::Completed);
    Object(103302)->CompleteProgress().SetValue(100);
    ASSERT_TRUE(Enter(100033));
    Main().CompleteFirstColoringCommand().Execute(103302);
    ASSERT_TRUE(TickUntil([this] { return window->themePlayCompleteView->Visibility(); }, 1200));
    Tick(150);
    EXPECT_TRUE(LooksLike("DioramaPlay_CompletionEvent"));
    ASSERT_TRUE(
        TickUntil([this] { return viewModel->DioramaPlayCompleteViewModel()->ConfirmEnabled(); }, 3000));
    Tick(30);
    EXPECT_TRUE(LooksLike("DioramaPlay_CompletionConfirm"));
}

}  // namespace
}  // namespace DioramaPlayTests
