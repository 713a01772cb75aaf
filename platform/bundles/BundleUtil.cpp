/*
 * Names the two bundle directories and tests whether a file is present in either. Both tests share
 * one helper, so they treat names and file system errors alike.
 */
#include "platform/bundles/BundleUtil.h"

#include "platform/bundles/SafePath.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace Bundles {
namespace {

bool ExistsIn(const std::filesystem::path& directory, std::string_view filename) {
    // The check must precede the join, because appending an absolute path would replace the
    // directory altogether.
    if (!SafePath::IsSafeRelativePath(filename))
        return false;
    // With an error code, a failed query yields false and does not throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(directory / std::filesystem::path(filename), ec);
}

}  // namespace

const std::string& BundleUtil::ManifestFilename() {
    static const std::string name = "manifest.dat";
    return name;
}

std::filesystem::path BundleUtil::GetStorableDirectory() {
    return Engine::Application::PersistentDataPath() / "Bundles";
}

std::filesystem::path BundleUtil::GetReadOnlyDirectory() {
    return Engine::Resources::Root() / "Bundles";
}

bool BundleUtil::ExistsInStorableDirectory(std::string_view filename) {
    return ExistsIn(GetStorableDirectory(), filename);
}

bool BundleUtil::ExistsInReadOnlyDirectory(std::string_view filename) {
    return ExistsIn(GetReadOnlyDirectory(), filename);
}

}  // namespace Bundles
