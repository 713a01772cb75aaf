// The bundle archive reader over outside bytes: opening and reading every entry never goes past what is
// there.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bundles/Bundle.h"
#include "platform/bundles/SafePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = Bundles::Bundle::OpenMemory(std::vector<std::uint8_t>(data, data + size), "fuzz");
    if (!opened) {
        if (opened.Message().empty())
            std::abort();
        return 0;
    }
    const auto& bundle = opened.Value();
    std::string error;
    for (const auto& name : bundle->GetAllAssetNames()) {
        if (!Bundles::SafePath::IsSafeRelativePath(name) || !bundle->Exists(name))
            std::abort();
        auto bytes = bundle->Read(name, &error);
        if (bytes && bytes->size() > Bundles::Bundle::MaxEntryBytes)
            std::abort();
    }
    bundle->Unload();
    return 0;
}
