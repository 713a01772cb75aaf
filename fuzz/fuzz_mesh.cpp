// Meshes arrive in downloaded content: every count must be checked before it is trusted.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto mesh = Engine::Mesh::Parse(std::span(data, size), error);
    if (mesh) {
        auto again = Engine::Mesh::Parse(mesh->Encode(), error);
        if (!again || again->VertexCount() != mesh->VertexCount())
            __builtin_trap();
    }
    return 0;
}
