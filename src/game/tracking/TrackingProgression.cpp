/*
 * Turns level events into log entries. The handlers count on a `LevelParams` under
 * `Constant::AnalyticsParam` in the payload, and a finish also reports its duration and progress.
 */
#include "game/tracking/TrackingProgression.h"

#include "game/flow/Constant.h"

namespace Game {

void TrackingProgression::OnCreate() {
    EventCenter::RegisterEvent<&TrackingProgression::LogLevelStart>(EventName::StartLevel, *this);
    EventCenter::RegisterEvent<&TrackingProgression::LogLevelFinish>(EventName::WinLevel, *this);
    // Winning and losing share a handler, which tells them apart by the event name it receives.
    EventCenter::RegisterEvent<&TrackingProgression::LogLevelFinish>(EventName::LoseLevel, *this);
    EventCenter::RegisterEvent<&TrackingProgression::LogLevelUp>(EventName::LevelUp, *this);
}

void TrackingProgression::LogLevelStart(EventName, const Payload& data) {
    LogEvent("level_start", {{"level", data.At<LevelParams>(Constant::AnalyticsParam).level}});
}

void TrackingProgression::LogLevelFinish(EventName eventName, const Payload& data) {
    const auto& play = data.At<LevelParams>(Constant::AnalyticsParam);
    // Anything but `WinLevel` is logged as a loss, so registering this handler for a further event
    // would need a new case here.
    LogEvent(eventName == EventName::WinLevel ? "win_level" : "lose_level",
             {{"level", play.level}, {"duration", play.duration}, {"progress", play.progress}});
}

void TrackingProgression::LogLevelUp(EventName, const Payload& data) {
    LogEvent("level_up", {{"level", data.At<LevelParams>(Constant::AnalyticsParam).level}});
}

}  // namespace Game
