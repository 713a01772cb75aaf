/*
 * Copies the counter's three figures into their labels on every update. The counter is looked up
 * once in `Awake`; without one the labels keep the text they have.
 */
#include "game/devpanel/FPSDisplay.h"

#include <algorithm>

#include "game/devpanel/FPSCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(FPSDisplay)

const std::array<std::string, 100>& FPSDisplay::stringsFrom00To99() {
    // Built on the first call and shared by all displays afterwards. The index is the number
    // itself, so entry 7 is '0' + 0 and '0' + 7, "07".
    static const std::array<std::string, 100> strings = [] {
        std::array<std::string, 100> made;
        for (int i = 0; i < 100; ++i)
            made[static_cast<std::size_t>(i)] = {static_cast<char>('0' + i / 10),
                                                 static_cast<char>('0' + i % 10)};
        return made;
    }();
    return strings;
}

void FPSDisplay::Awake() {
    fpsCounter = GetGameObject()->GetComponent<FPSCounter>();
}

void FPSDisplay::Update() {
    const FPSCounter* counter = fpsCounter.Get();
    if (!counter)
        return;
    Show(averageFPSLabel, counter->AverageFPS());
    Show(highestFPSLabel, counter->HighestFPS());
    Show(lowestFPSLabel, counter->LowestFPS());
}

void FPSDisplay::Show(const Engine::Ref<Widgets::Text>& label, int value) const {
    Widgets::Text* text = label.Get();
    if (!text)
        return;
    if (isUnlimit) {
        text->SetText(std::to_string(value));
    } else {
        // The clamp keeps the index inside the table: a rate of 144 shows "99" here, but "144"
        // when unlimited, and 7 shows "07" rather than "7".
        text->SetText(stringsFrom00To99()[static_cast<std::size_t>(std::clamp(value, 0, 99))]);
    }
}

void FPSDisplay::Deserialize(Engine::FieldReader& fields) {
    fields.Read("isUnlimit", isUnlimit);
    fields.Read("highestFPSLabel", highestFPSLabel);
    fields.Read("averageFPSLabel", averageFPSLabel);
    fields.Read("lowestFPSLabel", lowestFPSLabel);
}
