/*
 * Logs each sequence callback as a line of text in one process-wide journal, which the static
 * queries parse back using the first space and the last " @". Entries stay until a caller empties
 * the vector that Journal returns, and object names must hold no spaces.
 */
#include "tests/game/diorama/ProbeSequence.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace DioramaTests {

REGISTER_COMPONENT(ProbeSequence)

std::vector<std::string>& ProbeSequence::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeSequence::Record(const std::string& operation, const std::string& detail) {
    Journal().push_back(ObjectName() + " " + operation + detail + " @" +
                        std::to_string(Engine::Time::GetTimeAsDouble()));
}

void ProbeSequence::Initialize(DioramaEventStep*, VoxelDioramaWorld*) {
    Record("Initialize");
}

void ProbeSequence::Play(DioramaEventStep*, VoxelDioramaWorld*,
                         Engine::GameObject* optionalSingleTargetObject) {
    Record("Play", optionalSingleTargetObject ? " on " + optionalSingleTargetObject->Name() : "");
}

void ProbeSequence::Stop() {
    Record("Stop");
}

void ProbeSequence::Ended() {
    Record("Ended");
}

std::vector<std::string> ProbeSequence::Calls(const std::string& operation) {
    std::vector<std::string> out;
    for (const std::string& entry : Journal()) {
        const std::size_t space = entry.find(' ');
        const std::size_t at = entry.rfind(" @");
        // For "Seq Play on Box @1.500000" the space is at 3 and " @" at 15, so op is the 11
        // characters "Play on Box", which a query for "Play" matches by prefix.
        const std::string op = entry.substr(space + 1, at - space - 1);
        if (op.rfind(operation, 0) == 0)
            out.push_back(entry.substr(0, at));
    }
    return out;
}

double ProbeSequence::TimeOf(const std::string& name, const std::string& operation) {
    for (const std::string& entry : Journal()) {
        // The operation must match right up to the time, so a Play with a target is found only as
        // "Play on Box"; the earliest entry wins.
        if (entry.rfind(name + " " + operation + " @", 0) == 0)
            return std::stod(entry.substr(entry.rfind('@') + 1));
    }
    return -1.0;
}

}  // namespace DioramaTests
