/*
 * Covers small helpers that share no state with one another: angles, float comparison, text,
 * layers, logging and object search. The plain tests call them directly, while those that need a
 * scene, input or the captured log run on the engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/core/utils/ArrayExt.h"
#include "game/core/utils/CommonUtils.h"
#include "game/core/utils/DebugUtils.h"
#include "game/core/utils/EmailUtils.h"
#include "game/core/utils/EngineObjectExtensions.h"
#include "game/core/utils/InformationNote.h"
#include "game/core/utils/LayerMaskExt.h"
#include "game/core/utils/MathUtils.h"
#include "game/core/utils/MathfExt.h"
#include "game/core/utils/StringUtils.h"
#include "game/core/utils/SystemUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineTest.h"

namespace {

struct AngleCase {
    float cur;
    float dest;
    float expected;
};

TEST(MathUtilsTest, NearestAngleIsTheCongruentAngleNearestTheCurrentOne) {
    const AngleCase cases[] = {
        {10, 350, -10},
        {350, 10, 370},   // the current angle lies past half a turn: the short way is +20
        {0, 180, 180},    // a tie goes up for a destination of 0 or more...
        {0, -180, -180},  // ...and down for one below 0
        {-180, 0, 0},
        {0, -90, -90},
        {200, -90, 270},
        {90, 300, -60},
        {0, 725, 5},
        // The camera's yaw is never wrapped: the result stays within half a turn of it.
        {720, 10, 730},
        {1000, -90, 990},
        {-700, 350, -730},
        {-1080, 180, -900},  // tie, destination at or above 0: up
        {90, -90, -90},      // tie, destination below 0: down
        {810, -90, 630},     // the same tie a few turns on
    };
    // Besides the listed value, each result must lie within half a turn of `cur` and differ from
    // `dest` by whole turns. For 1000 and -90 the answer 990 is 10 away from `cur` and 1080, three
    // turns, from `dest`.
    for (const auto& c : cases) {
        float got = MathUtils::CalcNearestAngle(c.cur, c.dest);
        EXPECT_FLOAT_EQ(got, c.expected) << "cur " << c.cur << " dest " << c.dest;
        EXPECT_LE(std::fabs(got - c.cur), 180.0f);
        EXPECT_NEAR(std::fmod(got - c.dest, 360.0f), 0.0f, 1e-3f);
    }
}

TEST(CommonUtilsTest, NearlyEqualHoldsWithinEpsilonAndForEqualInfinitiesButNeverForNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(CommonUtils::NearlyEqual(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(CommonUtils::NearlyEqual(1.0f, 1.6f, 0.5f));
    EXPECT_TRUE(CommonUtils::NearlyEqual(2.0f, 1.0f, 1.0f));
    // Infinity minus infinity is NaN, which fails every comparison, so equal values have to be
    // accepted apart from the difference test.
    EXPECT_TRUE(CommonUtils::NearlyEqual(inf, inf, 0.0f));
    EXPECT_FALSE(CommonUtils::NearlyEqual(nan, nan, inf));
    // The vectors differ on one axis, so these two checks hold for a per-axis comparison and for a
    // distance alike.
    EXPECT_TRUE(CommonUtils::NearlyEqual(Engine::Vector3(1, 2, 3), Engine::Vector3(1.1f, 2, 3), 0.2f));
    EXPECT_FALSE(CommonUtils::NearlyEqual(Engine::Vector3(1, 2, 3), Engine::Vector3(1, 2, 3.5f), 0.2f));
}

TEST(SmallUtilitiesTest, TextLayerEscapeAndArrayHelpers) {
    EXPECT_EQ(StringUtils::TrimAll("\r\nfirst\nsecond "), "first second");
    // The layer number wraps at 32 bits: 33 picks bit 1, which is set in 0b10, and 32 picks bit 0,
    // which is not.
    EXPECT_TRUE(LayerMaskExt::ContainsLayer(0b10, 33));
    EXPECT_FALSE(LayerMaskExt::ContainsLayer(0b10, 32));
    // A space becomes %20 rather than a plus sign, and a real plus is escaped too, so the two
    // can't be confused.
    EXPECT_EQ(EmailUtils::EscapeURL("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(EmailUtils::EscapeURL("x=1&y"), "x%3D1%26y");
    std::vector<std::uint8_t> bytes(3);
    EXPECT_EQ(DebugUtils::describe(&bytes), "byte[3]");
    EXPECT_EQ(DebugUtils::describe(nullptr), "(null)");
    EXPECT_FLOAT_EQ(MathfExt::Distance(1, 1, 4, 5), 5.0f);

    auto a = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> items{nullptr, a};
    EXPECT_TRUE(ArrayExt::Contains(items, a));
    // An empty pointer is not found even though the list holds one; the next check shows that a
    // plain 0 value is.
    EXPECT_FALSE(ArrayExt::Contains(items, std::shared_ptr<int>()));
    EXPECT_TRUE(ArrayExt::Contains(std::vector<int>{0, 4}, 0));

    // A shared builder is emptied whenever it is fetched.
    StringUtils::StrBuilder() += "left over";
    EXPECT_EQ(StringUtils::StrBuilder(), "");
    CommonUtils::StrBuilder() += "left over";
    EXPECT_EQ(CommonUtils::StrBuilder(), "");
    EXPECT_THROW(DebugUtils::Assert(false), std::runtime_error);
    // With a message the same false condition doesn't throw, unlike the form without one.
    EXPECT_NO_THROW(DebugUtils::Assert(false, "ignored"));
}

class EngineUtilitiesTest : public TestSupport::EngineTest {};

TEST_F(EngineUtilitiesTest, DebugLogsFollowTheirSwitchesButErrorsAlwaysWrite) {
    DebugUtils::SetDebugLogEnabled(false);
    DebugUtils::SetWarningLogEnabled(false);
    DebugUtils::Log("quiet debug");
    DebugUtils::LogWarning("quiet warning");
    DebugUtils::LogError("loud");
    // Both switches are turned back on before the checks. They are set without any object, so a
    // value left off could reach later tests.
    DebugUtils::SetDebugLogEnabled(true);
    DebugUtils::SetWarningLogEnabled(true);
    DebugUtils::Log("spoken");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "*** [OrvelDebugHelper] "));
    // Errors go to the log at Warning level with the word ERROR in the text, so a search for
    // error-level entries would miss them.
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, " ERROR: loud"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Info, " DEBUG: spoken"));
}

TEST_F(EngineUtilitiesTest, ObjectSearchHandlesAndBackKey) {
    auto* root = Engine::GameObject::Create("Root");
    auto* hidden = Engine::GameObject::Create("Target", root->GetTransform());
    hidden->SetActive(false);
    auto* branch = Engine::GameObject::Create("Branch", root->GetTransform());
    auto* target = Engine::GameObject::Create("Target", branch->GetTransform());
    // The inactive "Target" comes first under the root but is passed over for the active one a
    // level deeper. The root itself counts as a match, and case matters.
    EXPECT_EQ(CommonUtils::FindObjectInChildren(root, "Target"), target);
    EXPECT_EQ(CommonUtils::FindObjectInChildren(root, "Root"), root);
    EXPECT_EQ(CommonUtils::FindObjectInChildren(root, "target"), nullptr);

    Engine::Ref<Engine::GameObject> empty;
    // The handle is taken before the destroy, so it was set once but its object is gone; IsNull
    // tells that apart from a handle that was never set.
    Engine::Ref<Engine::GameObject> gone(branch);
    Engine::Object::DestroyImmediate(branch);
    Engine::Ref<Engine::GameObject> alive(root);
    EXPECT_TRUE(EngineObjectExtensions::IsNull(empty));
    EXPECT_FALSE(EngineObjectExtensions::IsNull(gone));
    EXPECT_FALSE(EngineObjectExtensions::IsAssigned(gone));
    EXPECT_FALSE(EngineObjectExtensions::IsFakeNull(gone));
    EXPECT_TRUE(EngineObjectExtensions::IsFakeNull(alive));
    EXPECT_TRUE(EngineObjectExtensions::IsAssigned(alive));

    EXPECT_FALSE(root->AddComponent<InformationNote>()->IsEnabled());

    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Tick();
    EXPECT_TRUE(SystemUtil::GetKeyDownEscape());
    Tick();
    // Escape was not released in between: the helper reports the frame in which the key went down,
    // not that it is held.
    EXPECT_FALSE(SystemUtil::GetKeyDownEscape());
}

}  // namespace
