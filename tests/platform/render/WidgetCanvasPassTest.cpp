#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"
#include "platform/render/WidgetCanvasPass.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

using Engine::GameObject;
using Engine::Vector2;

class WidgetCanvasPassTest : public RenderTest {
protected:
    WidgetCanvasPassTest() : RenderTest(108, 192) {
        renderer->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
    }

    Engine::RectTransform* Child(const char* name, Engine::Transform* parent, Vector2 anchorMin,
                                 Vector2 anchorMax) {
        auto* rect = GameObject::Create(name, parent, GameObject::TransformKind::Rect)->GetRectTransform();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta(Vector2(0, 0));
        return rect;
    }
};

TEST_F(WidgetCanvasPassTest, DrawsImagesAndTextsOfTheCanvasInHierarchyOrder) {
    GameObject* root = GameObject::Create("Canvas", nullptr, GameObject::TransformKind::Rect);
    root->AddComponent<Widgets::Canvas>();
    // A red lower half, with a blue square over its left part drawn after it.
    auto* lower = Child("Lower", root->GetTransform(), Vector2(0, 0), Vector2(1, 0.5f));
    lower->GetGameObject()->AddComponent<Widgets::Image>()->SetColor(Engine::Color(1, 0, 0, 1));
    auto* square = Child("Square", lower, Vector2(0, 0), Vector2(0.25f, 0.25f));
    square->GetGameObject()->AddComponent<Widgets::Image>()->SetColor(Engine::Color(0, 0, 1, 1));
    // A white text on the upper half.
    auto* label = Child("Label", root->GetTransform(), Vector2(0, 0.5f), Vector2(1, 1));
    auto* text = label->GetGameObject()->AddComponent<Widgets::Text>();
    text->SetText("88");
    text->SetFontSize(60);  // no scaler: canvas units are screen pixels
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Engine::Color(0, 0, 0, 1));

    Render::Image frame = RenderFrame();
    auto lowerPixel = frame.At(80, 150);  // picture rows run from the top
    auto squarePixel = frame.At(5, 186);
    EXPECT_GT(lowerPixel.r, 200);
    EXPECT_LT(lowerPixel.b, 50);
    EXPECT_GT(squarePixel.b, 200);
    EXPECT_LT(squarePixel.r, 50);
    int lit = 0;
    for (int y = 0; y < 92; ++y) {
        for (int x = 0; x < 108; ++x)
            lit += frame.At(x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 100);  // the text shows on the black upper half
}

/// A 32 x 16 page: a 16-pixel frame with a red border 4 pixels wide round a white middle, and beside it a
/// white square inside a transparent margin of 2 pixels.
std::shared_ptr<const Engine::Texture2D> SpritePage() {
    auto page = std::make_shared<Engine::Texture2D>(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool border = x < 4 || x >= 12 || y < 4 || y >= 12;
            page->Set(x, y, border ? Engine::Color32(220, 30, 30, 255) : Engine::Color32(255, 255, 255, 255));
            bool inside = x >= 2 && x < 14 && y >= 2 && y < 14;
            page->Set(16 + x, y, inside ? Engine::Color32(255, 255, 255, 255) : Engine::Color32(0, 0, 0, 0));
        }
    }
    return page;
}

TEST_F(WidgetCanvasPassTest, SpritesDrawSlicedOrWholeTintedByTheImageColour) {
    auto page = SpritePage();
    auto frame = std::make_shared<Engine::Sprite>("frame", page, Engine::Rect(0, 0, 16, 16),
                                                  Engine::Vector4(4, 4, 4, 4));
    auto dot = std::make_shared<Engine::Sprite>("dot", page, Engine::Rect(16, 0, 16, 16), Engine::Vector4());
    GameObject* root = GameObject::Create("Canvas", nullptr, GameObject::TransformKind::Rect);
    root->AddComponent<Widgets::Canvas>();
    auto image = [&](const char* name, Vector2 min, Vector2 max,
                     std::shared_ptr<const Engine::Sprite> sprite) {
        auto* o = Child(name, root->GetTransform(), min, max)->GetGameObject();
        auto* i = o->AddComponent<Widgets::Image>();
        i->SetSprite(std::move(sprite));
        return i;
    };
    // 108 x 192 pixels: a wide sliced frame on top, the same frame whole below it, a tinted square at the
    // foot.
    image("Sliced", Vector2(0.05f, 0.7f), Vector2(0.95f, 0.95f), frame)->SetType(Widgets::ImageType::Sliced);
    image("Whole", Vector2(0.05f, 0.35f), Vector2(0.95f, 0.6f), frame);
    image("Dot", Vector2(0.3f, 0.05f), Vector2(0.7f, 0.25f), dot)
        ->SetColor(Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // A sliced image whose rect is smaller than both borders shrinks them evenly.
    image("Tiny", Vector2(0.8f, 0.05f), Vector2(0.85f, 0.1f), frame)->SetType(Widgets::ImageType::Sliced);
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Engine::Color(0, 0, 0, 1));

    Render::Image picture = RenderFrame();
    EXPECT_TRUE(MatchesReference(picture, "canvas_sprites"));
    auto red = [](Engine::Color32 c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    auto white = [](Engine::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    // Rows run from the top. Sliced: the border stays 4 pixels wide (x 5.4 to 9.4), the middle stretches.
    EXPECT_TRUE(red(picture.At(7, 30)));
    EXPECT_TRUE(white(picture.At(20, 30)));
    EXPECT_TRUE(red(picture.At(50, 11)));  // top border, 9.6 to 13.6 from the top
    EXPECT_TRUE(white(picture.At(50, 16)));
    // Whole: the border stretches with the picture, to a quarter of the width (5.4 to 30.6).
    EXPECT_TRUE(red(picture.At(12, 96)));
    EXPECT_TRUE(red(picture.At(27, 96)));
    EXPECT_TRUE(white(picture.At(54, 96)));
    // The white square takes the tint; its transparent margin shows the background.
    Engine::Color32 tinted = picture.At(54, 172);
    EXPECT_GT(tinted.r, 230);
    EXPECT_NEAR(tinted.g, 128, 8);
    EXPECT_LT(tinted.b, 20);
    EXPECT_LT(picture.At(34, 172).r, 20);
    // Tiny (5.4 x 9.6 pixels): all border, nothing white.
    EXPECT_TRUE(red(picture.At(89, 177)));
}

}  // namespace
}  // namespace RenderTests
