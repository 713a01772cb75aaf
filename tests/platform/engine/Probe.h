/*
 * Supplies a component that writes a line to one process-wide journal for each engine hook it
 * receives, so a test can check the order of hooks across several objects. The label in front of
 * each entry tells the probes apart. Update entries are off by default.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Time.h"

namespace EngineTests {

/// Records every hook it gets, with its own label, into a shared journal.
class Probe : public Engine::Component {
public:
    // The journal is a function-local static shared by every probe, so entries pile up across
    // objects until a caller clears them.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Note(const std::string& what) { Journal().push_back(label + ":" + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates)
            Note("Update");
        // The throw comes after the note, so with logUpdates set a failing update still leaves its
        // entry.
        if (throwInUpdate)
            throw std::runtime_error("probe failure");
    }
    void LateUpdate() override {
        if (logUpdates)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // The two update switches are not read from fields; only code can set them.
    void Deserialize(Engine::FieldReader& fields) override {
        fields.Read("label", label);
        fields.Read("speed", speed);
        fields.Read("target", target);
        fields.Read("targetProbe", targetProbe);
        fields.Read("many", many);
    }

    std::string label = "probe";
    bool logUpdates = false;
    bool throwInUpdate = false;
    float speed = 0.0f;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Probe> targetProbe;
    std::vector<Engine::Ref<Engine::GameObject>> many;
};

}  // namespace EngineTests
