#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class FPSCounter;

namespace Widgets {
class Text;
}

/// Shows the frame rates of the `FPSCounter` on the same object in three labels. Clamped to 0..99 (the
/// default), each label takes one of a hundred prepared two-digit texts, so no text is built per frame;
/// unlimited, the labels show the plain numbers.
class FPSDisplay : public Engine::Component {
public:
    /// Design time.
    bool isUnlimit = false;
    Engine::Ref<Widgets::Text> highestFPSLabel;
    Engine::Ref<Widgets::Text> averageFPSLabel;
    Engine::Ref<Widgets::Text> lowestFPSLabel;

    /// Takes the counter of the same object.
    void Awake() override;
    /// Writes the counter's average, highest and lowest rate into their labels.
    void Update() override;

    /// Reads "isUnlimit" and the three labels (references).
    void Deserialize(Engine::FieldReader& fields) override;

    /// "00", "01", ... "99".
    static const std::array<std::string, 100>& stringsFrom00To99();

private:
    void Show(const Engine::Ref<Widgets::Text>& label, int value) const;

    Engine::Ref<FPSCounter> fpsCounter;
};
