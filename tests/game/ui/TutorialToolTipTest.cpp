#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/ui/TutorialToolTipBombWindow.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "game/ui/TutorialToolTipHintWindow.h"
#include "game/ui/TutorialToolTipMagicWindow.h"
#include "platform/engine/Assets.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Tutorial::TutorialToolTipColoringWindow;

class TutorialToolTipTest : public GameTests::GuiTest {
protected:
    TutorialToolTipTest() {
        auto player = std::make_shared<PlayerTable>();
        player->Id = 1;
        Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
        EXPECT_TRUE(client->GameDataService()->CreateNewGameData());
    }

    Content::GameData::TutorialGameData& Tutorial() const {
        return *client->GameDataService()->GetTutorialGameData();
    }
    template <class T>
    T* Window(const char* path) const {
        return dynamic_cast<T*>(gui->GetWindowByTemplateName(path));
    }
    TutorialToolTipColoringWindow* Guide() const {
        return Window<TutorialToolTipColoringWindow>(
            BrimlowGUIManager::TemplatePath_TutorialToolTipColoringWindow);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->Events())
            names.push_back(e.name);
        return names;
    }
    int Count(const std::string& name) const {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    bool Shown(const Engine::Ref<Widgets::Button>& button) const {
        return button->GetGameObject()->ActiveSelf();
    }
};

// The guide's four pages: the complete button on the last, the next button on the others, and each page's
// funnel event while the main tutorial runs.
TEST_F(TutorialToolTipTest, TheGuidesPagesShowTheirButtonsAndSendTheirEvents) {
    int closed = 0;
    gui->ShowTutorialToolTipColoringWindow([&] { ++closed; });
    Tick(20);
    TutorialToolTipColoringWindow* guide = Guide();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->Visibility());
    EXPECT_EQ(guide->horizontalPagingView->PageCount(), 4);
    EXPECT_TRUE(Shown(guide->NextBtn));
    EXPECT_FALSE(Shown(guide->CompleteBtn));
    EXPECT_EQ(Count("TutoToolTipColoring_01"), 1);
    for (int page = 1; page <= 3; ++page) {
        guide->NextBtn->Press();
        Tick(20);
        EXPECT_EQ(guide->horizontalPagingView->CurrentPage(), page);
    }
    EXPECT_TRUE(Shown(guide->CompleteBtn));
    EXPECT_FALSE(Shown(guide->NextBtn));
    EXPECT_EQ(Count("TutoToolTipColoring_02"), 1);
    EXPECT_EQ(Count("TutoToolTipColoring_04"), 1);
    guide->PrevBtn->Press();
    Tick(20);
    EXPECT_TRUE(Shown(guide->NextBtn));
    EXPECT_FALSE(Shown(guide->CompleteBtn));
    EXPECT_EQ(Count("TutoToolTipColoring_03"), 2);

    // Once the main tutorial is completed the pages send nothing.
    Tutorial().SetTutorialCompleted(true);
    guide->NextBtn->Press();
    Tick(20);
    EXPECT_EQ(Count("TutoToolTipColoring_04"), 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Tutorial().ColoringToolTipCompleted());
}

// Back on the first page completes and closes the guide (the back key reaching it through the window
// manager is shown by the colouring screen's tests): the flag is set and the close callback runs once.
// The complete button does the same from the last page. A second opening replaces the callback.
TEST_F(TutorialToolTipTest, BackOrTheCompleteButtonClosesTheGuideAndSetsItsFlag) {
    int first = 0, second = 0;
    gui->ShowTutorialToolTipColoringWindow([&] { ++first; });
    gui->ShowTutorialToolTipColoringWindow([&] { ++second; });
    Tick(20);
    Guide()->OnBack();  // what the back key runs while the guide is the current window
    Tick(20);
    EXPECT_FALSE(Guide()->Visibility());
    EXPECT_TRUE(Tutorial().ColoringToolTipCompleted());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    Tutorial().SetColoringToolTipCompleted(false);
    gui->ShowTutorialToolTipColoringWindow([&] { ++first; });
    Tick(20);
    Guide()->horizontalPagingView->MoveToPage(3, false);
    Tick();
    Guide()->CompleteBtn->Press();
    Tick(20);
    EXPECT_FALSE(Guide()->Visibility());
    EXPECT_TRUE(Tutorial().ColoringToolTipCompleted());
    EXPECT_EQ(first, 1);
}

struct ItemToolTip {
    const char* name;
    const char* path;
    void (BrimlowGUIManager::*show)(std::function<void()>);
    bool (Content::GameData::TutorialGameData::*flag)() const;
    const char* event;
};

const ItemToolTip ItemToolTips[] = {
    {"bomb", BrimlowGUIManager::TemplatePath_TutorialToolTipBombWindow,
     &BrimlowGUIManager::ShowTutorialToolTipBombWindow,
     &Content::GameData::TutorialGameData::BombToolTipCompleted, "TutoToolTip_BombItem_01"},
    {"hint", BrimlowGUIManager::TemplatePath_TutorialToolTipHintWindow,
     &BrimlowGUIManager::ShowTutorialToolTipHintWindow,
     &Content::GameData::TutorialGameData::HintToolTipCompleted, "TutoToolTip_HintItem_01"},
    {"magic", BrimlowGUIManager::TemplatePath_TutorialToolTipMagicWindow,
     &BrimlowGUIManager::ShowTutorialToolTipMagicWindow,
     &Content::GameData::TutorialGameData::MagicToolTipCompleted, "TutoToolTip_MagicItem_01"},
};

// An item's tooltip sends its event at each showing; a second opening while it shows keeps the first
// callback; closing sets the flag before the callback runs; back closes it too.
TEST_F(TutorialToolTipTest, AnItemTooltipSetsItsFlagBeforeItsCallback) {
    for (const ItemToolTip& t : ItemToolTips) {
        SCOPED_TRACE(t.name);
        std::vector<bool> flagInCallback;
        int second = 0;
        (gui->*t.show)([&] { flagInCallback.push_back((Tutorial().*t.flag)()); });
        (gui->*t.show)([&] { ++second; });
        Tick(20);
        auto* window = Window<Content::Tutorial::TutorialToolTipItemWindow>(t.path);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->Visibility());
        EXPECT_EQ(Count(t.event), 1);
        window->CloseBtn->Press();
        Tick(20);
        EXPECT_FALSE(window->Visibility());
        EXPECT_EQ(flagInCallback, std::vector<bool>{true});
        EXPECT_EQ(second, 0);

        (gui->*t.show)([&] { ++second; });
        Tick(20);
        EXPECT_EQ(Count(t.event), 2);
        window->OnBack();
        Tick(20);
        EXPECT_FALSE(window->Visibility());
        EXPECT_EQ(second, 1);
    }
}

// A close callback that fails is logged; the tooltip still hides and its flag stays set.
TEST_F(TutorialToolTipTest, AFailingCloseCallbackStillClosesTheTooltip) {
    gui->ShowTutorialToolTipMagicWindow([] { throw std::runtime_error("reward went wrong"); });
    Tick(20);
    auto* window = Window<Content::Tutorial::TutorialToolTipMagicWindow>(
        BrimlowGUIManager::TemplatePath_TutorialToolTipMagicWindow);
    window->CloseBtn->Press();
    Tick(20);
    EXPECT_FALSE(window->Visibility());
    EXPECT_TRUE(Tutorial().MagicToolTipCompleted());
    EXPECT_TRUE(log.Contains("reward went wrong"));
}

// A tooltip whose template is missing shows nothing and never calls its callback.
TEST_F(TutorialToolTipTest, AMissingTooltipTemplateShowsNothing) {
    std::filesystem::remove(
        Resources() / (std::string(BrimlowGUIManager::TemplatePath_TutorialToolTipHintWindow) + ".json"));
    Engine::Assets::ClearCache();
    int called = 0;
    gui->ShowTutorialToolTipHintWindow([&] { ++called; });
    Tick(20);
    EXPECT_FALSE(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_TutorialToolTipHintWindow));
    EXPECT_TRUE(log.Contains("Can't load the tooltip 'Prefabs/GUI/Common/TutorialToolTipHintWindow'"));
    EXPECT_EQ(called, 0);
}

}  // namespace
