// Sprite atlas descriptions arrive in downloaded content beside their page pictures.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/SpriteAtlas.h"

namespace {

/// Serves a fixed 64 x 32 page for every page path.
class PageSource : public Engine::AssetSource {
public:
    // The page is encoded to PNG once, here, and each read returns a copy of those bytes.
    PageSource() : page_(Engine::Texture2D(64, 32).EncodePng()) {}
    std::string Describe() const override { return "fuzz"; }
    bool Exists(std::string_view) const override { return true; }
    std::optional<std::vector<std::uint8_t>> Read(std::string_view, std::string*) const override {
        return page_;
    }

private:
    std::vector<std::uint8_t> page_;
};

}  // namespace

// Decodes the bytes as an atlas whose pages all come from PageSource, then checks that each sprite
// lies within its page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shared by all runs in the process, which is fine because the source never changes after
    // construction.
    static const std::shared_ptr<Engine::AssetSource> source = std::make_shared<PageSource>();
    std::string error;
    auto atlas = Engine::SpriteAtlas::Decode(std::span(data, size), source, "UI/fuzz.spriteatlas", error);
    if (atlas) {
        for (const auto& sprite : atlas->GetSprites()) {
            const Engine::Rect& r = sprite->GetRect();
            // The limits repeat the size of the PageSource texture and must change with it: a
            // right edge at 64 passes, one at 65 traps.
            if (r.x < 0 || r.y < 0 || r.XMax() > 64 || r.YMax() > 32)
                __builtin_trap();
            (void)atlas->GetSprite(sprite->Name());
        }
    }
    return 0;
}
