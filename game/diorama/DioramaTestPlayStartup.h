#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Content::DioramaPlay {

/// Stands in for the start-up sequence in the diorama test-play scene until the start-up screen and the
/// content bundles exist: when it starts it loads the content tables and the diorama message table from the
/// test-play content (loose files under "TestPlay/Content" in the resources), loads the save or makes a new
/// game, loads the sounds, serves the content assets from those files, and preloads the loading cover and
/// the colouring and diorama play windows as start-up does. Once the test-play start-up state runs without a
/// start-up window, it sends the player into the diorama the setting "testPlayDiorama" names (the tutorial
/// diorama without it), each of whose objects is coloured from the sample model of its name
/// ("TestPlay/Models/<name>"). It does nothing once a start-up screen is installed.
class DioramaTestPlayStartup : public Engine::Component {
public:
    static constexpr const char* DioramaSetting = "testPlayDiorama";
    static constexpr const char* ContentFolder = "TestPlay/Content";
    static constexpr const char* ModelFolder = "TestPlay/Models/";
    static constexpr const char* DioramaMessageTablePath =
        "DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt";

    void Start() override;
    void Update() override;

private:
    Engine::Routine LoadContent();
    /// Gives every object of the diorama the sample model of its name, where there is one.
    void GiveSampleModels(std::int32_t dioramaId) const;

    bool loaded_ = false;
    bool handedOver_ = false;
};

}  // namespace Content::DioramaPlay
