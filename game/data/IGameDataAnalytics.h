#pragma once

#include <cstdint>
#include <string_view>

namespace Content::GameData {

/// What the game data reports to analytics: a colouring object's completion notices, with the count of the
/// game's objects in that state. The analytics service implements it and installs where to find it when the
/// game library loads; while nothing is installed, or the service is gone, the reports go nowhere.
class IGameDataAnalytics {
public:
    /// Where the current analytics is found; may answer null.
    using Source = IGameDataAnalytics* (*)();

    virtual ~IGameDataAnalytics() = default;

    virtual void Log_Event_Obj_FirstCompleteNotice(std::string_view objectName,
                                                   std::int32_t allObjComplateCount) = 0;
    virtual void Log_Event_Obj_Complete(std::string_view objectName, std::int32_t allObjComplateCount) = 0;

    /// The analytics to report to now; null when none is installed or it answers none.
    static IGameDataAnalytics* Current();
    /// Replaces where `Current` looks; returns where it looked before.
    static Source Install(Source source);
};

}  // namespace Content::GameData
