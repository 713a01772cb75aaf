/*
 * Turns a JSON atlas description and its page picture into an atlas of named sprites. Decode
 * checks the description first, reads and decodes the page through the source, then has ReadSprite
 * validate entries one at a time against the page's size. Sprites sit in a vector in file order,
 * and a name map holds their indices. Lookups go through Handle, whose pointers share ownership of
 * the whole atlas, so the vector must stay unchanged once Decode has returned.
 */
#include "platform/engine/SpriteAtlas.h"

#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Result.h"
#include "platform/engine/Assets.h"

namespace Engine {
namespace {

/// A whole number of pixels between 0 and the largest page side.
std::optional<int> Pixels(const nlohmann::json& v) {
    if (!v.is_number_integer())
        return std::nullopt;
    const std::int64_t n = v.get<std::int64_t>();
    // Bounding the value here lets later sums of two results, at most 2 * 8192 = 16384, stay well
    // inside int.
    if (n < 0 || n > Texture2D::MaxDimension)
        return std::nullopt;
    return static_cast<int>(n);
}

/// The page's path in the source: beside the atlas file, never outside its folder.
std::optional<std::string> PagePath(const std::string& atlasFile, const std::string& page) {
    std::filesystem::path relative(page);
    if (page.empty() || !Base::Files::StaysInside(relative))
        return std::nullopt;
    // The folder part keeps its slash: for "ui/icons.spriteatlas" and "icons.png", rfind gives 2,
    // substr(0, 3) gives "ui/", and the result is "ui/icons.png". An atlas file without a folder
    // uses the page name as it stands.
    const auto slash = atlasFile.rfind('/');
    return slash == std::string::npos ? page : atlasFile.substr(0, slash + 1) + page;
}

/// Reads one sprite entry, or says what is wrong with it.
Base::Result<Sprite> ReadSprite(const nlohmann::json& entry, const std::shared_ptr<const Texture2D>& page) {
    // The order of these tests matters: a const JSON value may be indexed only with a key that
    // exists, and get<std::string> throws on other types.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        return Base::Status::Fail("a sprite without a name");
    }
    const std::string name = entry["name"].get<std::string>();
    const nlohmann::json* rect = entry.contains("rect") ? &entry["rect"] : nullptr;
    // These stay empty when the rect is missing, has the wrong length or holds a bad number, so
    // one test below covers all those cases.
    std::optional<int> x, y, w, h;
    if (rect && rect->is_array() && rect->size() == 4) {
        x = Pixels((*rect)[0]);
        y = Pixels((*rect)[1]);
        w = Pixels((*rect)[2]);
        h = Pixels((*rect)[3]);
    }
    if (!x || !y || !w || !h || *w == 0 || *h == 0) {
        return Base::Status::Fail("sprite '" + name +
                                  "': rect must be [x, y, width, height] in whole pixels, not empty");
    }
    if (*x + *w > page->Width() || *y + *h > page->Height()) {
        return Base::Status::Fail("sprite '" + name + "': rect lies outside the page of " +
                                  std::to_string(page->Width()) + " x " + std::to_string(page->Height()));
    }
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    if (entry.contains("border")) {
        const nlohmann::json& b = entry["border"];
        static constexpr const char* Sides[4] = {"left", "bottom", "right", "top"};
        for (int i = 0; i < 4; ++i) {
            // A side left out counts as 0. A border that is no object also yields 0 here and is
            // refused by the next test.
            std::optional<int> side = b.is_object() && b.contains(Sides[i]) ? Pixels(b[Sides[i]]) : 0;
            if (!b.is_object() || !side) {
                return Base::Status::Fail("sprite '" + name +
                                          "': border must be {left, bottom, right, top} in whole pixels");
            }
            border[i] = *side;
        }
        // Opposite borders may meet but not overlap: in a rect 10 wide, left 4 and right 6 pass,
        // left 5 and right 6 fail.
        if (border[0] + border[2] > *w || border[1] + border[3] > *h) {
            return Base::Status::Fail("sprite '" + name + "': border is larger than the rect");
        }
    }
    // Rows are stored top first; sprites count from the page's bottom edge.
    const Rect pixels(static_cast<float>(*x), static_cast<float>(page->Height() - *y - *h),
                      static_cast<float>(*w), static_cast<float>(*h));
    const Vector4 edges(static_cast<float>(border[0]), static_cast<float>(border[1]),
                        static_cast<float>(border[2]), static_cast<float>(border[3]));
    // For example, on a page 100 high, a rect with y 10 and height 20 starts 100 - 10 - 20 = 70
    // pixels above the bottom edge.
    return Sprite(name, page, pixels, edges);
}

}  // namespace

std::string SpriteAtlas::FileFor(std::string_view path) {
    if (path.ends_with(Extension))
        return std::string(path);
    return std::string(path) + std::string(Extension);
}

// Returns null with error set on failure. The atlas under construction is dropped then, so callers
// never see a partly filled one.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::span<const std::uint8_t> bytes,
                                                 const std::shared_ptr<AssetSource>& source,
                                                 const std::string& file, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = file + ": " + what;
        return nullptr;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return fail("not an atlas description (JSON object expected)");
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<std::int64_t>() != Version)
        return fail("unsupported atlas version (expected " + std::to_string(Version) + ")");
    if (!doc.contains("page") || !doc["page"].is_string())
        return fail("no page picture named");
    const std::string page = doc["page"].get<std::string>();
    const std::optional<std::string> pagePath = PagePath(file, page);
    if (!pagePath)
        return fail("refused page path '" + page + "'");
    if (!doc.contains("sprites") || !doc["sprites"].is_array())
        return fail("no sprite list");

    std::string reason;
    auto pageBytes = source->Read(*pagePath, &reason);
    if (!pageBytes)
        return fail(reason);
    auto picture = Texture2D::Decode(*pageBytes);
    if (!picture)
        return fail("page '" + page + "': " + picture.Message());

    // The atlas must be owned by a shared_ptr, because Handle calls shared_from_this.
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = file;
    // Set before the loop, since ReadSprite measures rects against this page and gives it to the
    // sprites.
    atlas->texture_ = std::make_shared<const Texture2D>(std::move(picture).Value());
    atlas->sprites_.reserve(doc["sprites"].size());
    for (const nlohmann::json& entry : doc["sprites"]) {
        auto sprite = ReadSprite(entry, atlas->texture_);
        if (!sprite)
            return fail(sprite.Message());
        // The current size is the index the sprite gets from the push_back below. The name is read
        // before the sprite is moved away.
        if (!atlas->byName_.emplace(sprite.Value().Name(), atlas->sprites_.size()).second)
            return fail("two sprites named '" + sprite.Value().Name() + "'");
        atlas->sprites_.push_back(std::move(sprite).Value());
    }
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::Handle(std::size_t index) const {
    // The aliasing constructor points at the sprite but shares ownership of the atlas. The index
    // must be below sprites_.size().
    return std::shared_ptr<const Sprite>(shared_from_this(), &sprites_[index]);
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a std::string.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : Handle(it->second);
}

std::vector<std::shared_ptr<const Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<const Sprite>> all;
    all.reserve(sprites_.size());
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        all.push_back(Handle(i));
    return all;
}

}  // namespace Engine
