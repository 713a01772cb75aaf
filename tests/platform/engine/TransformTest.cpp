#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

class TransformTest : public TestSupport::EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesParents) {
    auto* parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalPosition(Vector3(10, 0, 0));
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    auto* child = GameObject::Create("child", parent)->GetTransform();
    child->SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child->Position(), Vector3(12, 0, 0));  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child->Forward(), Vector3(1, 0, 0));
    child->SetPosition(Vector3(10, 4, 0));
    ExpectNear(child->LocalPosition(), Vector3(0, 2, 0));
    // Moving the parent moves the cached child placement with it.
    parent->SetLocalPosition(Vector3(0, 0, 0));
    ExpectNear(child->Position(), Vector3(0, 4, 0));
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    auto* a = GameObject::Create("a")->GetTransform();
    a->SetLocalPosition(Vector3(5, 0, 0));
    auto* b = GameObject::Create("b")->GetTransform();
    b->SetLocalPosition(Vector3(1, 1, 1));

    b->SetParent(a, true);
    ExpectNear(b->Position(), Vector3(1, 1, 1));
    ExpectNear(b->LocalPosition(), Vector3(-4, 1, 1));

    b->SetParent(nullptr, true);
    b->SetParent(a, false);
    ExpectNear(b->LocalPosition(), Vector3(1, 1, 1));
    ExpectNear(b->Position(), Vector3(6, 1, 1));
    EXPECT_EQ(a->ChildCount(), 1);

    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(b->GetGameObject()->GetScene(), a->GetGameObject()->GetScene());
    a->SetParent(b);
    b->SetParent(a);  // a cycle is refused
    EXPECT_TRUE(log.Contains("descendant"));
    EXPECT_EQ(a->Parent(), b);
}

TEST_F(TransformTest, SiblingOrderControlsHierarchyOrder) {
    auto* root = GameObject::Create("root")->GetTransform();
    auto* x = GameObject::Create("x", root)->GetTransform();
    auto* y = GameObject::Create("y", root)->GetTransform();
    y->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), y);
    EXPECT_EQ(x->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RectTransformFollowsAnchorsAndPivot) {
    auto* canvas = GameObject::Create("canvas", nullptr, GameObject::TransformKind::Rect)->GetRectTransform();
    canvas->SetSizeDelta(Vector2(1080, 1920));
    auto* panel = GameObject::Create("panel", canvas, GameObject::TransformKind::Rect)->GetRectTransform();
    // Stretched over the parent with 10 px margins.
    panel->SetAnchorMin(Vector2(0, 0));
    panel->SetAnchorMax(Vector2(1, 1));
    panel->SetSizeDelta(Vector2(-20, -20));
    EXPECT_FLOAT_EQ(panel->GetRect().width, 1060);
    ExpectNear(panel->LocalPosition(), Vector3(0, 0, 0));
    // A bottom-left anchored button with its pivot at its own bottom-left.
    auto* button = GameObject::Create("button", panel, GameObject::TransformKind::Rect)->GetRectTransform();
    button->SetAnchorMin(Vector2(0, 0));
    button->SetAnchorMax(Vector2(0, 0));
    button->SetPivot(Vector2(0, 0));
    button->SetSizeDelta(Vector2(100, 50));
    button->SetAnchoredPosition(Vector2(5, 5));
    ExpectNear(button->LocalPosition(), Vector3(-530 + 5, -950 + 5, 0));
    // The parent growing moves the anchored child with its anchor.
    canvas->SetSizeDelta(Vector2(1080, 2020));
    ExpectNear(button->LocalPosition(), Vector3(-530 + 5, -1000 + 5, 0));
    // Setting the position moves the anchored position.
    button->SetLocalPosition(Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, 530);
}

TEST_F(TransformTest, CameraRaysAndScreenPointsAgree) {
    Engine::Screen::SetSize(540, 960);
    GameObject* o = GameObject::Create("camera");
    auto* camera = o->AddComponent<Engine::Camera>();
    o->GetTransform()->SetPosition(Vector3(0, 0, -10));
    Engine::Ray centre = camera->ScreenPointToRay(Vector2(270, 480));
    ExpectNear(centre.direction, Vector3(0, 0, 1));
    Vector3 world(1, 2, 3);
    Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 13.0f, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    Engine::Ray top = camera->ScreenPointToRay(Vector2(270, 960));
    EXPECT_NEAR(top.origin.y, 5.0f, 1e-3f);
    ExpectNear(top.direction, Vector3(0, 0, 1));
    o->SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::Main(), camera);
}

}  // namespace
}  // namespace EngineTests
