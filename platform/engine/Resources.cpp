/*
 * Finds the resources directory and reads assets through a source bound to it. The root path and
 * the source are shared statics that SetRoot replaces together. Locate chooses a root explicitly;
 * otherwise the first call that needs one goes through Root, which runs the same search.
 */
#include "platform/engine/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Template.h"

namespace Engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

std::shared_ptr<AssetSource>& SourceSlot() {
    static std::shared_ptr<AssetSource> source;
    return source;
}

/// The "resources" directory beside the running program.
std::filesystem::path BesideExecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path() / "resources";
}

/// The places to look, in order, each with how it reads in a failure.
std::vector<std::pair<std::filesystem::path, std::string>> Places(const std::filesystem::path& named) {
    std::vector<std::pair<std::filesystem::path, std::string>> places;
    const std::filesystem::path beside = BesideExecutable();
    // The directory beside the program comes first, so it wins over a named one when both exist.
    places.emplace_back(beside, beside.string() + " (beside the program)");
    if (!named.empty()) {
        places.emplace_back(named, named.string());
    } else if (const char* env = std::getenv("BRIMLOW_RESOURCES_DIR"); env && *env) {
        places.emplace_back(env, std::string(env) + " ($BRIMLOW_RESOURCES_DIR)");
    }
    return places;
}

std::optional<std::filesystem::path> Find(const std::filesystem::path& named, std::string* tried) {
    for (const auto& [place, description] : Places(named)) {
        std::error_code ec;
        // With the error code, a place that cannot be examined counts as not found instead of
        // throwing.
        if (std::filesystem::is_directory(place, ec))
            return place;
        if (tried)
            *tried += (tried->empty() ? "" : ", ") + description;
    }
    return std::nullopt;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // Reads the stored path, since the parameter has been moved from.
    SourceSlot() = std::make_shared<DirectoryAssetSource>(RootPath(), "resources");
}

Base::Status Resources::Locate(const std::filesystem::path& named) {
    std::string tried;
    std::optional<std::filesystem::path> found = Find(named, &tried);
    // On failure the earlier root and source stay in force.
    if (!found)
        return Base::Status::Fail("no resources directory: tried " + tried);
    SetRoot(*found);
    return Base::Status::Ok();
}

const std::filesystem::path& Resources::Root() {
    // An empty path means no root is set. When the search finds nothing, the path beside the
    // program is used without checking that it exists, so later reads have a place to name in
    // their errors.
    if (RootPath().empty())
        SetRoot(Find({}, nullptr).value_or(BesideExecutable()));
    return RootPath();
}

const std::shared_ptr<AssetSource>& Resources::Source() {
    // Root fills the source slot as well, because it sets a missing root through SetRoot.
    if (!SourceSlot())
        Root();
    return SourceSlot();
}

std::shared_ptr<const Template> Resources::Load(std::string_view path) {
    std::string error;
    auto t = Assets::Load<Template>(Source(), path, &error);
    if (!t)
        Base::Log::Error("Resources.Load(\"" + std::string(path) + "\"): " + error);
    return t;
}

}  // namespace Engine
