#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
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

}  // namespace
}  // namespace RenderTests
