#pragma once

#include "platform/engine/Component.h"

namespace Content::Coloring {

/// Stands in for the start-up sequence in the test-play scene until the start-up screen exists: when it
/// starts it loads the save (or makes a new game when the tables allow one) and preloads the loading cover
/// and the colouring window the way start-up does; once the test-play start-up state runs without a
/// start-up window, it hands the launcher's colouring object to the colouring state (recolour set), as the
/// start-up sequence's test-play end does. It does nothing once a start-up screen is installed.
///
/// The setting "testPlayColoringObject" names another sample model (a template under "TestPlay/Models/")
/// to colour instead of the launcher's; it stands before the launcher on their object, so it starts first.
class ColoringTestPlayStartup : public Engine::Component {
public:
    static constexpr const char* ModelSetting = "testPlayColoringObject";
    static constexpr const char* ModelFolder = "TestPlay/Models/";

    void Start() override;
    void Update() override;

private:
    /// The model the setting names, given to the launcher on this object; false when it names none that
    /// loads.
    bool ChooseModel() const;

    bool handedOver_ = false;
};

}  // namespace Content::Coloring
