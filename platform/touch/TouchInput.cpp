#include "platform/touch/TouchInput.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/touch/Fingers.h"

namespace Touch {
namespace {

std::vector<TouchInput*>& Registry() {
    static std::vector<TouchInput*> instances;
    return instances;
}

}  // namespace

REGISTER_COMPONENT(TouchInput)

TouchInput::TouchInput() {
    Registry().push_back(this);
}

TouchInput::~TouchInput() {
    std::erase(Registry(), this);
}

void TouchInput::OnEnable() {
    // A scene with an input component works without the front end's help (tests, tools).
    Fingers::Install();
}

TouchInput* TouchInput::Find() {
    return Registry().empty() ? nullptr : Registry().front();
}

const std::vector<TouchInput*>& TouchInput::Instances() {
    return Registry();
}

}  // namespace Touch
