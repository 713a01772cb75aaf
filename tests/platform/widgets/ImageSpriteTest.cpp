#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/SpriteAtlasManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "tests/support/EngineTest.h"

namespace WidgetsTests {
namespace {

using Engine::GameObject;

/// Images of a window template take their sprites from atlases named by path.
class ImageSpriteTest : public TestSupport::EngineTest {
protected:
    ImageSpriteTest() {
        Engine::Assets::ClearCache();
        Engine::Resources::SetRoot(dataDir.Path() / "resources");
        Write("SpriteAtlas/page.png", Engine::Texture2D(8, 8).EncodePng());
        const std::string atlas = R"({"version": 1, "page": "page.png", "sprites": [
            {"name": "panel", "rect": [0, 0, 8, 8], "border": {"left": 2, "bottom": 2, "right": 2, "top": 2}}]})";
        Write("SpriteAtlas/UI.spriteatlas", std::vector<std::uint8_t>(atlas.begin(), atlas.end()));
    }
    ~ImageSpriteTest() override { Engine::Assets::ClearCache(); }

    void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(Base::Files::WriteAtomic(dataDir.Path() / "resources" / path, bytes));
    }
    void WriteTemplate(const std::string& images) {
        const std::string text = R"({"name": "Window", "rectTransform": {}, "children": [)" + images + "]}";
        Write("Prefabs/Window.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    Widgets::Image* ImageOf(GameObject* window, const char* child) {
        return window->GetTransform()->Find(child)->GetGameObject()->GetComponent<Widgets::Image>();
    }
};

TEST_F(ImageSpriteTest, ReadsItsSpriteAndTypeFromTheAtlasTheTemplateNames) {
    WriteTemplate(R"(
        {"name": "Frame", "rectTransform": {}, "components": [{"type": "Image", "imageType": "Sliced",
         "sprite": {"atlas": "SpriteAtlas/UI.spriteatlas", "name": "panel"}}]},
        {"name": "Icon", "rectTransform": {}, "components": [{"type": "Image",
         "sprite": {"atlas": "SpriteAtlas/UI", "name": "panel"}}]},
        {"name": "Flat", "rectTransform": {}, "components": [{"type": "Image", "color": "#FF0000"}]})");
    GameObject* window = Engine::Instantiate(Engine::Resources::Load("Prefabs/Window"));
    ASSERT_TRUE(window);
    Widgets::Image* frame = ImageOf(window, "Frame");
    ASSERT_TRUE(frame->GetSprite());
    EXPECT_EQ(frame->GetSprite()->Name(), "panel");
    EXPECT_EQ(frame->GetType(), Widgets::ImageType::Sliced);
    Widgets::Image* icon = ImageOf(window, "Icon");
    EXPECT_EQ(icon->GetSprite(), frame->GetSprite());  // one atlas, loaded once
    EXPECT_EQ(icon->GetType(), Widgets::ImageType::Simple);
    EXPECT_FALSE(ImageOf(window, "Flat")->GetSprite());
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(ImageSpriteTest, AMissingSpriteOrTypeIsAnErrorNamingIt) {
    WriteTemplate(R"(
        {"name": "Frame", "rectTransform": {}, "components": [{"type": "Image", "imageType": "Tiled",
         "sprite": {"atlas": "SpriteAtlas/UI.spriteatlas", "name": "button"}}]},
        {"name": "Bad", "rectTransform": {}, "components": [{"type": "Image", "sprite": "panel"}]})");
    GameObject* window = Engine::Instantiate(Engine::Resources::Load("Prefabs/Window"));
    ASSERT_TRUE(window);
    EXPECT_FALSE(ImageOf(window, "Frame")->GetSprite());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "has no sprite 'button'"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Frame: Image.imageType"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Bad: Image.sprite: expected {\"atlas\""));
}

TEST_F(ImageSpriteTest, AnAtlasTheSourceLacksIsAskedForAndMayArriveLater) {
    WriteTemplate(R"(
        {"name": "Thumb", "rectTransform": {}, "components": [{"type": "Image",
         "sprite": {"atlas": "DynamicAssets/Thumbs", "name": "panel"}}]})");
    std::vector<std::string> asked;
    Engine::SpriteAtlasManager::AtlasCallback answer;
    Engine::SpriteAtlasManager::AtlasRequested().Add(
        [&](const std::string& tag, const Engine::SpriteAtlasManager::AtlasCallback& callback) {
            asked.push_back(tag);
            answer = callback;
        });
    GameObject* window = Engine::Instantiate(Engine::Resources::Load("Prefabs/Window"));
    ASSERT_TRUE(window);
    ASSERT_EQ(asked, std::vector<std::string>{"DynamicAssets/Thumbs"});
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No asset 'DynamicAssets/Thumbs.spriteatlas'"));
    Widgets::Image* thumb = ImageOf(window, "Thumb");
    EXPECT_FALSE(thumb->GetSprite());

    answer(Engine::Resources::Load<Engine::SpriteAtlas>("SpriteAtlas/UI.spriteatlas"));
    ASSERT_TRUE(thumb->GetSprite());
    EXPECT_EQ(thumb->GetSprite()->Name(), "panel");

    // An answer for an image that is gone goes nowhere.
    Engine::Object::Destroy(window);
    Tick();
    answer(Engine::Resources::Load<Engine::SpriteAtlas>("SpriteAtlas/UI.spriteatlas"));
}

}  // namespace
}  // namespace WidgetsTests
