// Materials arrive in downloaded content beside their meshes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Material.h"

// Decodes the bytes as a material and looks up each float it lists by name; a refusal ends the run
// without checking the error text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto material = Engine::Material::Decode(std::span(data, size), nullptr, "fuzz.json", error);
    if (material) {
        for (const auto& [name, value] : material->Floats())
            (void)material->GetFloat(name);
    }
    return 0;
}
