#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace Content {

/// The launcher of a test-play scene: like `BrimlowLauncher` when created, but when it starts it runs one
/// colouring object (`coloringObjectTemplate`) or, with `PlayDioramaOrColoring` set, one diorama scene
/// (`DioramaName`).
class BrimlowLauncher_TestPlay : public Engine::Component {
public:
    static constexpr const char* MissingWindowManagerMessage = "Can't find the GlobalWindowManager.";

    void Awake() override;
    /// Starts the test play; nothing without a colouring-object template (in either mode).
    void Start() override;
    /// Design-time fields: "PlayDioramaOrColoring", "coloringObjectTemplate" ({"asset": path}),
    /// "DioramaName".
    void Deserialize(Engine::FieldReader& fields) override;

    bool PlayDioramaOrColoring = false;
    std::shared_ptr<const Engine::Template> coloringObjectTemplate;
    std::string DioramaName;
};

}  // namespace Content
