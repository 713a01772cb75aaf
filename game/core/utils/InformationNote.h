#pragma once

#include <string>

#include "platform/engine/Component.h"

/// An inspector note on an object: it carries its texts and switches itself off when created.
class InformationNote : public Engine::Component {
public:
    bool isReady = true;
    std::string TextInfo = "Type your message here and press enter to send";
    std::string spaceMessage;

    void SwitchToggle() { isReady = !isReady; }

    void Awake() override { SetEnabled(false); }
    /// Reads "isReady", "TextInfo" and "spaceMessage".
    void Deserialize(Engine::FieldReader& fields) override;
};
