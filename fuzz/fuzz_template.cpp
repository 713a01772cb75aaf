// Templates and scenes arrive in downloaded content: parsing must reject anything malformed cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Base::Log::SetEnabled(false), true);
    (void)quiet;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto t = Engine::Template::Parse(text, "fuzz.json", nullptr, error);
    if (t) {
        for (const auto& root : t->Roots()) (void)t->FindNode(root.name);
    }
    return 0;
}
