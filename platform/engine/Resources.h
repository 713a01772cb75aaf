#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Status.h"
#include "platform/engine/Assets.h"

namespace Engine {

class Template;

/// What ships with the application, addressed by path ("Prefabs/GUI/Lobby/LobbyWindow"): templates are the
/// path plus ".json", other assets their path as it stands. Loaded assets stay cached while in use.
class Resources {
public:
    /// The resources directory: set explicitly (`SetRoot`, `Locate`), else what `Locate` finds, else (with
    /// every read failing and naming it) "resources" beside the executable. Never the working directory.
    static void SetRoot(std::filesystem::path root);
    /// Looks for the resources directory "resources" beside the executable, then in `named` (the front
    /// end's choice; $BRIMLOW_RESOURCES_DIR when empty), and makes the first found the root; the failure
    /// names every place tried.
    static Base::Status Locate(const std::filesystem::path& named = {});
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
