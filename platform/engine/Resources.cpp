#include "platform/engine/Resources.h"

#include <unistd.h>

#include <cstdlib>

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

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("BRIMLOW_RESOURCES_DIR"))
        return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "resources";
        if (std::filesystem::is_directory(beside, ec))
            return beside;
    }
    return std::filesystem::current_path(ec) / "resources";
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    SourceSlot() = std::make_shared<DirectoryAssetSource>(RootPath(), "resources");
}

const std::filesystem::path& Resources::Root() {
    if (RootPath().empty())
        SetRoot(DefaultRoot());
    return RootPath();
}

const std::shared_ptr<AssetSource>& Resources::Source() {
    if (!SourceSlot())
        SetRoot(DefaultRoot());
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
