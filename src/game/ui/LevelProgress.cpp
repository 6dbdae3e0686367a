/*
 * Turns a level number into one visible block of dots, where those up to the current level are
 * marked reached and the last of them current as well.
 */
#include "game/ui/LevelProgress.h"

#include "engine/content/Schema.h"

namespace Game {

namespace {

constexpr int kLevelsPerBlock = 5;
constexpr int kReachedMark = 1;
constexpr int kCurrentMark = 2;

}  // namespace

void LevelProgress::Describe(Schema<LevelProgress>& schema) {
    schema.Required("listProcess", &LevelProgress::listProcess)
        .Handler("SetProcess", &LevelProgress::SetProcess);
}

void LevelProgress::SetProcess(int level) {
    const int dots = listProcess->ChildCount();
    int current = level - 1;
    // With 12 dots, level 13 gives 12, which wraps at 10 to 2. Levels 11 and 12 still use the two
    // dots of the unfinished block, but later levels skip them.
    if (current >= dots && dots >= kLevelsPerBlock) current %= dots - dots % kLevelsPerBlock;
    const int blockStart = current / kLevelsPerBlock * kLevelsPerBlock;

    for (int i = 0; i < dots; ++i) {
        Node& dot = listProcess->Child(i);
        dot.SetActive(i >= blockStart && i - blockStart < kLevelsPerBlock);
        if (!dot.IsActive()) continue;
        i > current ? SetOff(dot) : SetOn(dot, i == current);
    }
}

void LevelProgress::SetOn(const Node& element, bool isActive) {
    element.Child(kReachedMark).SetActive(true);
    element.Child(kCurrentMark).SetActive(isActive);
}

void LevelProgress::SetOff(const Node& element) {
    element.Child(kReachedMark).SetActive(false);
    element.Child(kCurrentMark).SetActive(false);
}

}  // namespace Game
