// Templates and scenes arrive in downloaded content: parsing must reject anything malformed cleanly, and a
// template that parses must fill every component's fields without harm.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Base::Log::SetEnabled(false), true);
    (void)quiet;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto t = Engine::Template::Parse(text, "fuzz.json", nullptr, error);
    if (!t || t->IsScene())
        return 0;
    // Under an inactive parent the copy reads its fields and resolves its references, but runs no hooks.
    Engine::GameObject* holder = Engine::GameObject::Create("holder");
    holder->SetActive(false);
    Engine::Instantiate(t, holder->GetTransform());
    Engine::Loop::Reset();
    return 0;
}
