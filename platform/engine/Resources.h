#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Assets.h"

namespace Engine {

class Template;

/// What ships with the application, addressed by path ("Prefabs/GUI/Lobby/LobbyWindow"): templates are the
/// path plus ".json", other assets their path as it stands. Loaded assets stay cached while in use.
class Resources {
public:
    /// The resources directory: set explicitly, else $BRIMLOW_RESOURCES_DIR, else "resources" beside the
    /// executable, else "resources" in the working directory.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static const std::shared_ptr<AssetSource>& Source();

    /// A template, or null with an error line when it is missing or malformed.
    static std::shared_ptr<const Template> Load(std::string_view path);
    template <class A>
    static std::shared_ptr<A> Load(std::string_view path, std::string* error = nullptr) {
        return Assets::Load<A>(Source(), path, error);
    }
};

}  // namespace Engine
