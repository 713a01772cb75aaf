/*
 * Lays pictures out on one texture page and writes that page as a PNG with a JSON description
 * beside it. BuildFolder gathers the pictures and their borders from a folder, Pack checks and
 * places them, and Describe turns the result into text. Inside Pack, Place is tried once per
 * candidate page width, then Blit draws each picture at the chosen spot and BleedColour works over
 * the finished page. Padding ties these steps together: Place reserves it, Blit fills it, and the
 * rects that are written out leave it out.
 */
#include "tools/contentpack/SpriteAtlasPacker.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/engine/SpriteAtlas.h"

namespace ContentPack {
namespace {

constexpr int MinPageSize = 64;
// Names for the four entries of a border array, in index order. ReadSlices and Describe both index
// by it, and Pack relies on 0 and 2 being the horizontal sides and 1 and 3 the vertical ones.
constexpr const char* Sides[4] = {"left", "bottom", "right", "top"};

/// Shelf placement of padded boxes on a page of that width; the height the shelves take, or nothing when
/// they need more than `maxHeight` or a box is wider than the page.
std::optional<int> Place(const std::vector<const SpriteAtlasPacker::Input*>& order, int width, int maxHeight,
                         int padding, std::vector<SpriteAtlasPacker::Placement>& placed) {
    placed.clear();
    int x = 0, y = 0, shelfHeight = 0;
    for (const SpriteAtlasPacker::Input* input : order) {
        const int w = input->picture.Width() + 2 * padding;
        const int h = input->picture.Height() + 2 * padding;
        // The box does not fit in the rest of this shelf, so a new one starts below it. With
        // padding 2, two 30 x 30 pictures have boxes of 34; on a page 64 wide the second would end
        // at 68, so it moves to x 0, y 34 and its picture lands at (2, 36).
        if (x + w > width) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        // The width can still be exceeded here only by a box wider than the whole page. Pack takes
        // this as a sign to try the next width, not as an error.
        if (x + w > width || y + h > maxHeight)
            return std::nullopt;
        SpriteAtlasPacker::Placement p;
        p.name = input->name;
        p.x = x + padding;
        p.y = y + padding;
        p.width = input->picture.Width();
        p.height = input->picture.Height();
        std::copy(std::begin(input->border), std::end(input->border), std::begin(p.border));
        placed.push_back(std::move(p));
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    // y is the top of the last shelf, whose own height has not been added yet. No pictures at all
    // give 0.
    return y + shelfHeight;
}

/// Copies a picture onto the page and repeats its edge pixels into the padding round it.
void Blit(const Engine::Texture2D& picture, const SpriteAtlasPacker::Placement& at, int padding,
          Engine::Texture2D& page) {
    // Coordinates are relative to the picture, so the loops start in the padding. Clamping picks
    // the nearest edge pixel, and the corners of the padding repeat the picture's corner pixel.
    // The writes stay on the page because Place reserved this room on every side.
    for (int py = -padding; py < at.height + padding; ++py) {
        for (int px = -padding; px < at.width + padding; ++px) {
            const int sx = std::clamp(px, 0, at.width - 1);
            const int sy = std::clamp(py, 0, at.height - 1);
            page.Set(at.x + px, at.y + py, picture.At(sx, sy));
        }
    }
}

/// Gives transparent pixels next to drawn ones the average colour of those, a few pixels deep, keeping
/// their alpha at 0: filtering then blends towards the picture's own colour instead of black.
void BleedColour(Engine::Texture2D& page, int passes) {
    const int w = page.Width(), h = page.Height();
    // Marks pixels that have a colour to pass on: at first the ones with any alpha, later also
    // those filled in by an earlier pass.
    std::vector<std::uint8_t> known(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            known[std::size_t(y) * w + x] = page.At(x, y).a > 0 ? 1 : 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        // Marks made in this pass go into a copy, so a pixel filled now is not a source until the
        // next pass. Colour thus moves one pixel per pass in each direction, whatever the scan
        // order.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[std::size_t(y) * w + x])
                    continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[std::size_t(ny) * w + nx])
                        continue;
                    const Engine::Color32 c = page.At(nx, ny);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
                if (n == 0)
                    continue;
                // The average is a whole-number division: two neighbours with red 255 and 100 give
                // 355 / 2 = 177. Pixels with alpha above 0 are never changed, as they were known
                // from the start.
                page.Set(x, y,
                         Engine::Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                         static_cast<std::uint8_t>(b / n), 0));
                next[std::size_t(y) * w + x] = 1;
            }
        }
        known.swap(next);
    }
}

/// Reads "slices.json": sprite name to border; none when the folder has no such file.
Base::Result<std::map<std::string, std::array<int, 4>>> ReadSlices(const std::filesystem::path& file) {
    std::map<std::string, std::array<int, 4>> slices;
    if (!Base::Files::Exists(file))
        return slices;
    std::string error;
    auto text = Base::Files::ReadText(file, &error);
    if (!text)
        return Base::Status::Fail(error);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into a failed status.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Base::Status::Fail(file.string() + ": expected an object of sprite name to border");
    for (const auto& [name, border] : doc.items()) {
        std::array<int, 4> sides = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            // A side that is left out counts as 0, but one that is present must be a whole number
            // from 0 to MaxDimension, which also lets it fit the int read below. A border that is
            // not an object is refused on the first turn.
            const bool present = border.is_object() && border.contains(Sides[i]);
            const bool valid = present && border[Sides[i]].is_number_integer() &&
                               border[Sides[i]].get<std::int64_t>() >= 0 &&
                               border[Sides[i]].get<std::int64_t>() <= Engine::Texture2D::MaxDimension;
            if (!border.is_object() || (present && !valid)) {
                return Base::Status::Fail(file.string() + ": '" + name +
                                          "': border must be {left, bottom, right, top} in whole pixels");
            }
            if (present)
                sides[i] = border[Sides[i]].get<int>();
        }
        slices[name] = sides;
    }
    return slices;
}

}  // namespace

Base::Result<SpriteAtlasPacker::Packed> SpriteAtlasPacker::Pack(std::vector<Input> inputs,
                                                                const Options& options) {
    std::set<std::string> names;
    const int padding = std::max(0, options.padding);
    for (const Input& input : inputs) {
        if (input.name.empty()) {
            return Base::Status::Fail("a picture without a name");
        }
        if (!names.insert(input.name).second) {
            return Base::Status::Fail("two pictures named '" + input.name + "'");
        }
        if (input.picture.Empty()) {
            return Base::Status::Fail("'" + input.name + "' is an empty picture");
        }
        // Opposite sides may meet but not overlap: on a picture 10 wide, left 5 and right 5 pass,
        // while left 6 and right 5 are refused.
        if (std::min({input.border[0], input.border[1], input.border[2], input.border[3]}) < 0 ||
            input.border[0] + input.border[2] > input.picture.Width() ||
            input.border[1] + input.border[3] > input.picture.Height()) {
            return Base::Status::Fail("'" + input.name + "': border is larger than the picture");
        }
        // The padding counts towards the limit, so with the default options the longest side
        // allowed is 2048 - 4 = 2044.
        if (input.picture.Width() + 2 * padding > options.maxPageSize ||
            input.picture.Height() + 2 * padding > options.maxPageSize) {
            return Base::Status::Fail("'" + input.name + "' (" + std::to_string(input.picture.Width()) +
                                      " x " + std::to_string(input.picture.Height()) +
                                      ") is larger than the page of " + std::to_string(options.maxPageSize) +
                                      " x " + std::to_string(options.maxPageSize));
        }
    }
    // Pointers are sorted instead of the pictures themselves. They point into `inputs`, which must
    // not grow or be moved from until the page is drawn.
    std::vector<const Input*> order;
    for (const Input& input : inputs)
        order.push_back(&input);
    // Tall pictures first keeps boxes of like height on one shelf, which wastes less room. Names
    // are unique by now, so the order, and with it the layout, does not depend on the order of the
    // inputs.
    std::sort(order.begin(), order.end(), [](const Input* a, const Input* b) {
        if (a->picture.Height() != b->picture.Height())
            return a->picture.Height() > b->picture.Height();
        if (a->picture.Width() != b->picture.Width())
            return a->picture.Width() > b->picture.Width();
        return a->name < b->name;
    });

    // The page width of least area; its height is what the shelves take, in steps of 4 pixels.
    Packed packed;
    std::optional<std::pair<int, int>> best;
    std::vector<Placement> placed;
    // Widths double from the minimum and the last one is capped at `maxPageSize`: a limit of 1000
    // gives 64, 128, 256, 512 and 1000.
    for (int width = MinPageSize;; width = std::min(width * 2, options.maxPageSize)) {
        if (auto height = Place(order, width, options.maxPageSize, padding, placed)) {
            // Rounds up to a multiple of 4: 101 becomes 104 and 104 stays. The lower bound of 4
            // gives an empty set of pictures a page with some height.
            const int rounded = std::max(4, (*height + 3) / 4 * 4);
            // The strict comparison keeps the narrower page on a tie, such as 64 x 128 against 128
            // x 64. The product is taken in 64 bits so that large pages do not overflow.
            if (!best || std::int64_t(width) * rounded < std::int64_t(best->first) * best->second) {
                best = {width, rounded};
                // Copied, not moved or referred to, because the next width clears and refills
                // `placed`.
                packed.sprites = placed;
            }
        }
        if (width >= options.maxPageSize)
            break;
    }
    if (!best) {
        return Base::Status::Fail("the pictures do not fit on one page of " +
                                  std::to_string(options.maxPageSize) + " x " +
                                  std::to_string(options.maxPageSize));
    }
    packed.page = Engine::Texture2D(best->first, best->second);
    // Entry i of `order` and of `packed.sprites` is the same picture only until the sort by name
    // below, so drawing has to come first.
    for (std::size_t i = 0; i < order.size(); ++i)
        Blit(order[i]->picture, packed.sprites[i], padding, packed.page);
    // Needs the finished page, as it takes colours from whatever is already drawn. The default
    // padding of 2 makes 4 passes, so colour travels at most 4 pixel steps.
    BleedColour(packed.page, padding + 2);
    std::sort(packed.sprites.begin(), packed.sprites.end(),
              [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return packed;
}

std::string SpriteAtlasPacker::Describe(const Packed& packed, const std::string& pageFile) {
    // One line per sprite keeps the file readable and its diffs small.
    std::string text = "{\"version\": " + std::to_string(Engine::SpriteAtlas::Version) +
                       ", \"page\": " + nlohmann::json(pageFile).dump() + ", \"sprites\": [";
    for (std::size_t i = 0; i < packed.sprites.size(); ++i) {
        const Placement& p = packed.sprites[i];
        // The JSON library reads a list of pairs that begin with text as an object, and the four
        // plain numbers as an array, giving {"name":"a","rect":[2,2,30,30]}.
        nlohmann::ordered_json sprite = {{"name", p.name}, {"rect", {p.x, p.y, p.width, p.height}}};
        // A sprite whose border is 0 on all sides gets no "border" key; otherwise all four sides
        // are written, zeros included.
        if (p.border[0] || p.border[1] || p.border[2] || p.border[3]) {
            sprite["border"] = nlohmann::ordered_json::object();
            for (int side = 0; side < 4; ++side)
                sprite["border"][Sides[side]] = p.border[side];
        }
        text += (i == 0 ? "\n  " : ",\n  ") + sprite.dump();
    }
    return text + "\n]}\n";
}

Base::Status SpriteAtlasPacker::BuildFolder(const std::filesystem::path& folder,
                                            const std::filesystem::path& output, const Options& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Base::Status::Fail("no folder " + folder.string());
    if (output.extension() != Engine::SpriteAtlas::Extension)
        return Base::Status::Fail("the output " + output.string() + " must end with " +
                                  std::string(Engine::SpriteAtlas::Extension));
    auto read = ReadSlices(folder / "slices.json");
    if (!read)
        return read.GetStatus();
    std::map<std::string, std::array<int, 4>> slices = std::move(read).Value();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path());
    }
    // When the folder cannot be opened the loop simply does not run, so this check is what tells
    // that case from a folder without pictures.
    if (ec)
        return Base::Status::Fail("cannot list " + folder.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the first file reported as bad the same on
    // every run.
    std::sort(files.begin(), files.end());

    std::vector<Input> inputs;
    std::string error;
    for (const auto& file : files) {
        auto bytes = Base::Files::ReadAll(file, &error);
        if (!bytes)
            return Base::Status::Fail(error);
        auto picture = Engine::Texture2D::Decode(*bytes);
        if (!picture)
            return Base::Status::Fail(file.string() + ": " + picture.Message());
        Input input;
        input.name = file.stem().string();
        input.picture = std::move(picture).Value();
        if (auto it = slices.find(input.name); it != slices.end()) {
            std::copy(it->second.begin(), it->second.end(), std::begin(input.border));
            // Used entries are taken out, so what remains after the loop names pictures that are
            // not there, most likely a typo in "slices.json".
            slices.erase(it);
        }
        inputs.push_back(std::move(input));
    }
    if (!slices.empty())
        return Base::Status::Fail("slices.json names '" + slices.begin()->first + "', which has no picture");

    auto packed = Pack(std::move(inputs), options);
    if (!packed)
        return Base::Status::Fail(folder.string() + ": " + packed.Message());
    std::filesystem::path pagePath = output;
    pagePath.replace_extension(".png");
    if (auto made = Base::Files::CreateDirectories(output.parent_path()); !made)
        return made;
    // The page goes first, so the description is not written unless the page it names has been.
    if (auto written = Base::Files::WriteAtomic(pagePath, packed.Value().page.EncodePng()); !written)
        return written;
    return Base::Files::WriteAtomic(output, Describe(packed.Value(), pagePath.filename().string()));
}

}  // namespace ContentPack
