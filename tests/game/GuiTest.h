#pragma once

#include <filesystem>
#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/base/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "tests/game/GameTest.h"

namespace GameTests {

/// A game test with the window manager on a canvas, the game client initialised (its services
/// registered) and a private copy of the shipped resources that a test may add templates to.
class GuiTest : public GameTest {
protected:
    GuiTest() {
        std::filesystem::copy(TestSupport::SourceDir() / "resources", Resources(),
                              std::filesystem::copy_options::recursive);
        Engine::Resources::SetRoot(Resources());
        auto* root = Engine::GameObject::Create("GUI", nullptr, Engine::GameObject::TransformKind::Rect);
        root->AddComponent<Widgets::Canvas>();
        root->AddComponent<Widgets::CanvasScaler>();
        gui = root->AddComponent<Content::BrimlowGUIManager>();
        client = Content::Game::BrimlowGameClient::Instance().Get();
        client->Initialize();
    }

    std::filesystem::path Resources() const { return dataDir.Path() / "resources"; }

    /// Writes a template (or any resource) at a resource path ("Prefabs/X" becomes Prefabs/X.json).
    void WriteTemplate(const std::string& path, const std::string& json) {
        ASSERT_TRUE(Base::Files::WriteAtomic(Resources() / (path + ".json"), json));
    }

    Mvvm::IUIViewLocator& Locator() { return *gui->ViewLocator(); }

    Content::BrimlowGUIManager* gui = nullptr;
    Content::Game::BrimlowGameClient* client = nullptr;
};

}  // namespace GameTests
