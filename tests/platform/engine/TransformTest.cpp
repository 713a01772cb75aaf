/*
 * Checks the placement arithmetic of Transform, RectTransform and Camera against numbers worked
 * out by hand. The tests build small hierarchies with GameObject::Create, change one end and read
 * the result at the other, so that both the conversion between local and world space and the
 * refresh of derived placements are covered. For rectangles, the local position follows from the
 * parent's size, the anchors, the pivot and the anchored position, and changing one of these must
 * show in the others. The camera test goes from screen to world and back.
 */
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

// Compares each component by itself with an absolute tolerance, since rotations leave small
// rounding errors. A mismatch does not stop the test.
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
    // Undoes the parent step by step: (10, 4, 0) - (10, 0, 0) = (0, 4, 0), the yaw leaves y alone,
    // and the scale of 2 halves it to 2.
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
    // Keeping the world place means solving for the local one: 1 - 5 = -4 in x.
    ExpectNear(b->LocalPosition(), Vector3(-4, 1, 1));

    // Leaving the parent with the world place kept brings the local position back to (1, 1, 1).
    // The next call keeps these local numbers, so the world x becomes 5 + 1 = 6.
    b->SetParent(nullptr, true);
    b->SetParent(a, false);
    ExpectNear(b->LocalPosition(), Vector3(1, 1, 1));
    ExpectNear(b->Position(), Vector3(6, 1, 1));
    EXPECT_EQ(a->ChildCount(), 1);

    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    // An object without a parent is still a root of its scene, not outside of it.
    EXPECT_EQ(b->GetGameObject()->GetScene(), a->GetGameObject()->GetScene());
    // With a now under b, the next call would close a loop. It must leave the hierarchy as it is
    // and log the reason.
    a->SetParent(b);
    b->SetParent(a);  // a cycle is refused
    EXPECT_TRUE(log.Contains("descendant"));
    EXPECT_EQ(a->Parent(), b);
}

TEST_F(TransformTest, SiblingOrderControlsHierarchyOrder) {
    auto* root = GameObject::Create("root")->GetTransform();
    auto* x = GameObject::Create("x", root)->GetTransform();
    auto* y = GameObject::Create("y", root)->GetTransform();
    // Creation order gives x index 0 and y index 1; moving y to the front pushes x to 1.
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
    // The size delta is added to the span between the anchors, so a negative one shrinks the
    // rectangle: 1080 - 20 = 1060.
    EXPECT_FLOAT_EQ(panel->GetRect().width, 1060);
    ExpectNear(panel->LocalPosition(), Vector3(0, 0, 0));
    // A bottom-left anchored button with its pivot at its own bottom-left.
    auto* button = GameObject::Create("button", panel, GameObject::TransformKind::Rect)->GetRectTransform();
    button->SetAnchorMin(Vector2(0, 0));
    button->SetAnchorMax(Vector2(0, 0));
    button->SetPivot(Vector2(0, 0));
    button->SetSizeDelta(Vector2(100, 50));
    button->SetAnchoredPosition(Vector2(5, 5));
    // The panel measures 1060 x 1900 around its centred pivot, so its bottom-left corner, where
    // the button is anchored, lies at (-530, -950). The anchored position adds 5 to each.
    ExpectNear(button->LocalPosition(), Vector3(-530 + 5, -950 + 5, 0));
    // The parent growing moves the anchored child with its anchor.
    canvas->SetSizeDelta(Vector2(1080, 2020));
    // The change passes through two levels: the canvas grows to 2020, the stretched panel to 2000,
    // and its bottom edge moves to -1000.
    ExpectNear(button->LocalPosition(), Vector3(-530 + 5, -1000 + 5, 0));
    // Setting the position moves the anchored position.
    button->SetLocalPosition(Vector3(0, 0, 0));
    // The anchor is still at x = -530, so a local x of 0 is 530 away from it.
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, 530);
}

TEST_F(TransformTest, RectOffsetsPlaceTheEdgesWhateverThePivot) {
    // A 200 x 100 parent; the child stretched over it with its edges moved in by 10 left, 20 bottom,
    // 30 right and 40 top: its corners are the same for every pivot.
    auto* parent = GameObject::Create("parent", nullptr, GameObject::TransformKind::Rect)->GetRectTransform();
    parent->SetSizeDelta(Vector2(200, 100));
    // The pivot changes the position and the anchored position, but must not move the edges, so
    // the same numbers are expected for each of these.
    for (Vector2 pivot : {Vector2(0.5f, 0.5f), Vector2(0, 1), Vector2(1, 0), Vector2(0.25f, 0.75f)}) {
        auto* child =
            GameObject::Create("child", parent, GameObject::TransformKind::Rect)->GetRectTransform();
        child->SetPivot(pivot);
        child->SetAnchorMin(Vector2(0, 0));
        child->SetAnchorMax(Vector2(1, 1));
        child->SetOffsetMin(Vector2(10, 20));
        child->SetOffsetMax(Vector2(-30, -40));
        EXPECT_NEAR(child->OffsetMin().x, 10, 1e-4f);
        EXPECT_NEAR(child->OffsetMin().y, 20, 1e-4f);
        EXPECT_NEAR(child->OffsetMax().x, -30, 1e-4f);
        EXPECT_NEAR(child->OffsetMax().y, -40, 1e-4f);
        // Width 200 - 10 - 30 = 160, height 100 - 20 - 40 = 40.
        EXPECT_NEAR(child->GetRect().width, 160, 1e-4f);
        EXPECT_NEAR(child->GetRect().height, 40, 1e-4f);
        Vector3 corners[4];
        child->GetWorldCorners(corners);
        // The parent reaches from (-100, -50) to (100, 50). Corner 0 is the bottom-left, (-100 +
        // 10, -50 + 20), and corner 2 the top-right, (100 - 30, 50 - 40).
        ExpectNear(corners[0], Vector3(-90, -30, 0));
        ExpectNear(corners[2], Vector3(70, 10, 0));
        // The size along one axis, keeping the anchors and the pivot's place.
        Vector3 before = child->LocalPosition();
        // Axis 0 is the width. The rectangle shrinks from 160 to 100 about its pivot, so the edges
        // move while the position stays.
        child->SetSizeWithCurrentAnchors(0, 100);
        EXPECT_NEAR(child->GetRect().width, 100, 1e-4f);
        ExpectNear(child->LocalPosition(), before);
        // Destroyed at once, so that the next pivot starts with a new child and not with this
        // one's layout.
        Engine::Object::DestroyImmediate(child->GetGameObject());
    }
}

TEST_F(TransformTest, RectReparentedKeepsItsWorldPlaceOrItsLayout) {
    auto* left = GameObject::Create("left", nullptr, GameObject::TransformKind::Rect)->GetRectTransform();
    left->SetSizeDelta(Vector2(100, 100));
    auto* right = GameObject::Create("right", nullptr, GameObject::TransformKind::Rect)->GetRectTransform();
    right->SetSizeDelta(Vector2(300, 300));
    right->SetLocalPosition(Vector3(500, 0, 0));
    auto* item = GameObject::Create("item", left, GameObject::TransformKind::Rect)->GetRectTransform();
    item->SetAnchorMin(Vector2(1, 1));
    item->SetAnchorMax(Vector2(1, 1));
    item->SetAnchoredPosition(Vector2(-10, -10));
    // Left is 100 x 100 around the origin, so its top-right anchor is at (50, 50), and 10 back
    // from there is 40.
    ExpectNear(item->Position(), Vector3(40, 40, 0));
    // Keeping the world place changes the anchored position under the new parent.
    item->SetParent(right, true);
    ExpectNear(item->Position(), Vector3(40, 40, 0));
    // The top-right anchor of right lies at x = 500 + 150 = 650, and 40 is 610 to the left of it.
    EXPECT_NEAR(item->AnchoredPosition().x, 40 - 500 - 150, 1e-3f);
    // Keeping the layout places it at the same anchor of the new parent.
    item->SetParent(left, false);
    // The move that kept the world place has rewritten the anchored position, so it is set again
    // before the move that keeps the layout.
    item->SetAnchoredPosition(Vector2(-10, -10));
    item->SetParent(right, false);
    ExpectNear(item->Position(), Vector3(500 + 150 - 10, 150 - 10, 0));
}

TEST_F(TransformTest, CameraRaysAndScreenPointsAgree) {
    // The size fixes the screen coordinates used below: the centre is (270, 480) and the top edge
    // y = 960.
    Engine::Screen::SetSize(540, 960);
    GameObject* o = GameObject::Create("camera");
    auto* camera = o->AddComponent<Engine::Camera>();
    o->GetTransform()->SetPosition(Vector3(0, 0, -10));
    Engine::Ray centre = camera->ScreenPointToRay(Vector2(270, 480));
    ExpectNear(centre.direction, Vector3(0, 0, 1));
    Vector3 world(1, 2, 3);
    Vector3 screen = camera->WorldToScreenPoint(world);
    // The z of a screen point is the depth in front of the camera: 3 - (-10) = 13.
    // ScreenToWorldPoint needs it to find the way back to the same point.
    EXPECT_NEAR(screen.z, 13.0f, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    Engine::Ray top = camera->ScreenPointToRay(Vector2(270, 960));
    // The orthographic size is half the visible height, so the top edge lies 5 above the camera.
    // Such rays differ in origin and share one direction, while perspective rays fan out.
    EXPECT_NEAR(top.origin.y, 5.0f, 1e-3f);
    ExpectNear(top.direction, Vector3(0, 0, 1));
    // Camera::Main finds its camera by this tag.
    o->SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::Main(), camera);
}

}  // namespace
}  // namespace EngineTests
