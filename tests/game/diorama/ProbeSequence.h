#pragma once

#include <string>
#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"

namespace DioramaTests {

/// A sequence that records its calls, "<name> <operation> @<game time>", in one journal for the test.
class ProbeSequence : public DioramaEventSequenceBase {
public:
    void Initialize(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld) override;
    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
    void Stop() override;
    void Ended() override;

    static std::vector<std::string>& Journal();
    /// The entries of one operation ("Play"), without their times.
    static std::vector<std::string> Calls(const std::string& operation);
    /// The game time recorded for "<name> <operation>", or -1.
    static double TimeOf(const std::string& name, const std::string& operation);

private:
    void Record(const std::string& operation, const std::string& detail = "");
};

}  // namespace DioramaTests
