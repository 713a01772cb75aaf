/*
 * Checks that the asset cache hands out the same object for the same source and path, and never
 * answers a new source with an asset from an older one that had the same address. To force that
 * case, the test builds two sources in turn in one buffer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "platform/engine/Assets.h"

namespace EngineTests {
namespace {

/// Serves one text for every path.
class FixedSource : public Engine::AssetSource {
public:
    explicit FixedSource(std::string text) : text_(std::move(text)) {}
    std::string Describe() const override { return "fixed"; }
    bool Exists(std::string_view) const override { return true; }
    // Ignores the path, so the two sources differ only in their text.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view, std::string*) const override {
        return std::vector<std::uint8_t>(text_.begin(), text_.end());
    }

private:
    std::string text_;
};

TEST(AssetsTest, CachedWhileHeldAndNeverAnsweredForAnotherSourceAtTheSameAddress) {
    Engine::Assets::ClearCache();
    // Both sources live in the same storage, one after the other, as a freed and a new one may.
    alignas(FixedSource) unsigned char storage[sizeof(FixedSource)];
    // The deleter runs only the destructor, because the memory belongs to the local buffer and
    // must not be freed.
    auto inPlace = [&storage](std::string text) {
        return std::shared_ptr<Engine::AssetSource>(new (storage) FixedSource(std::move(text)),
                                                    [](Engine::AssetSource* s) { s->~AssetSource(); });
    };
    auto first = inPlace("old");
    auto held = Engine::Assets::Load<Engine::TextAsset>(first, "a.txt");
    ASSERT_TRUE(held);
    EXPECT_EQ(Engine::Assets::Load<Engine::TextAsset>(first, "a.txt"), held);
    // Ends the first source before the second is built in the same storage; the asset in held
    // lives on.
    first.reset();

    auto second = inPlace("new");
    auto fresh = Engine::Assets::Load<Engine::TextAsset>(second, "a.txt");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Text(), "new");
    EXPECT_EQ(held->Text(), "old");
    second.reset();
    Engine::Assets::ClearCache();
}

}  // namespace
}  // namespace EngineTests
