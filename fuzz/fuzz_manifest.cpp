// The bundle manifest parser over outside text: whatever it accepts writes back to a text that reads the
// same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/SafePath.h"
#include "tools/contentpack/ManifestWriter.h"

// Parses the text, checks that names and assets lead back to their own bundle, then writes the
// manifest and parses it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = Bundles::BundleManifest::Parse(text);
    if (!parsed) {
        if (parsed.Message().empty())
            std::abort();
        return 0;
    }
    const auto& manifest = parsed.Value();
    for (const auto& info : manifest->GetAll()) {
        // Compares addresses, so the lookup must return this very element; two bundles sharing a
        // name would abort.
        if (!Bundles::SafePath::IsSafeRelativePath(info.name) ||
            !Bundles::SafePath::IsSafeRelativePath(info.filename) ||
            manifest->GetBundleInfo(info.name) != &info)
            std::abort();
        for (const auto& asset : info.assets) {
            // Likewise, an asset listed by two bundles would abort, since the lookup can return
            // only one of them.
            if (manifest->FindBundleOfAsset(asset) != &info)
                std::abort();
        }
    }
    // The second text is compared with the first written one, not with the input, whose layout may
    // differ.
    std::string written = ContentPack::ManifestWriter::ToJson(*manifest);
    auto again = Bundles::BundleManifest::Parse(written);
    if (!again || ContentPack::ManifestWriter::ToJson(*again.Value()) != written)
        std::abort();
    return 0;
}
