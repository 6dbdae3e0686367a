// What the runner sees over whole levels of the real game: nothing in the level takes over the view.
#include "playtest/Session.h"
#include "playtest/ViewWatch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Playtest::Session;

constexpr int kMapCount = 30;
// Past this share the player no longer sees what comes, nor where the runner is.
constexpr float kMostOfTheView = 0.6f;
// Of the phone's width: a mark over a thing reads at a glance and hides little of what it marks. A shot's
// arrow keeps within a fifth, and a row of hearts a quarter.
constexpr float kLargestMark = 0.25f;
// A mark drawn at that cap may come out larger by rounding; this is about a pixel of a 540 pixel phone.
constexpr float kRounding = 0.002f;

// Every map, played to win and not played at all, each from its load to its end. ViewWatch says how the
// screen's share, the camera's place inside a thing and the marks over things are measured.
TEST(TheView, IsNeverTakenOverNorIsTheCameraInsideAThing) {
    for (int map = 0; map < kMapCount; ++map) {
        for (const char* player : {"skilled", "idle"}) {
            const Testing::TempFolder data;
            Session session({.app = {.dataFolder = data.Path(), .seed = 1}, .level = map, .player = player});
            Playtest::ViewWatch watch;
            std::optional<Playtest::PlayRecord> play;
            for (int frame = 0; !play; ++frame) {
                play = session.Step();
                watch.Look(frame);
            }
            const Playtest::ViewRecord& view = watch.Record();
            std::printf("map %d, %s: %s, largest share %.3f (%s), near plane inside %d (%s)\n", map, player,
                        play->result.c_str(), view.mostShare, view.mostWhat.c_str(), view.nearPlaneInside,
                        view.firstInside.c_str());
            EXPECT_LE(view.mostShare, kMostOfTheView)
                << "map " << map << ", " << player << ": " << view.mostWhat;
            EXPECT_EQ(view.nearPlaneInside, 0) << "map " << map << ", " << player << ": " << view.firstInside;
            std::printf(
                "  marks: largest %.3f of the phone's width (%s), least room %.0f px (%s), %d frames off "
                "the screen, %d over a widget (%s)\n",
                view.largestMark, view.largestMarkWhat.c_str(), view.leastMarkRoom,
                view.leastMarkRoomWhat.c_str(), view.markOffScreen, view.markOverWidget,
                view.firstMarkFault.c_str());
            EXPECT_LE(view.largestMark, kLargestMark + kRounding)
                << "map " << map << ", " << player << ": " << view.largestMarkWhat;
            EXPECT_EQ(view.markOffScreen + view.markOverWidget, 0)
                << "map " << map << ", " << player << ": " << view.firstMarkFault;
        }
    }
}

}  // namespace
