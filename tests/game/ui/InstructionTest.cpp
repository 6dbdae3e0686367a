/*
 * Plays the start of several levels and checks in each frame that the player has at most one
 * instruction to read. The fixture gathers the visible words on the screen and on signs, and
 * StepReadingUntil steps the game while adding them to a set. Each case then compares that set
 * with what suits a player holding a blade or using fists. The set is cleared after a level loads,
 * so it speaks for one case only.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/TextMesh.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"
#include "game/blade/SwordController.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/PowerUpLayer.h"
#include "game/ui/Sign.h"
#include "game/ui/TutorialOverlay.h"

namespace Game {
namespace {

// Fainter than this, words are not read.
constexpr float kFaintestRead = 0.05f;

class Instructions : public GameWorld {
protected:
    // Alpha groups multiply on the way up to the root, so words can be too faint although no
    // single group is: 0.2 inside 0.2 gives 0.04, below the limit of 0.05.
    static bool IsRead(const Node& words) {
        float alpha = 1;
        for (const Node* up = &words; up; up = up->Parent()) {
            if (const auto* group = up->Get<AlphaGroup>()) alpha *= group->alpha;
        }
        return words.IsActiveInHierarchy() && alpha >= kFaintestRead;
    }

    // The names of the instructions that the player can read now, on the screen and in the world.
    static std::vector<std::string> Shown() {
        // Screen instructions are listed by node name but signs by their text, so both kinds of
        // string end up in the same set.
        const GameLayer& display = Display();
        std::vector<std::string> shown;
        for (const Node* words :
             {&display.startCue->GetNode(), display.tutorial.Get(), display.tutorialTap.Get(),
              display.hitTargetFX->tapText.Get(), display.tutorialOverlay->slashTutorial.Get()}) {
            if (IsRead(*words)) shown.push_back(words->name);
        }
        for (const Sign* sign : MapNode().GetAllInChildren<Sign>()) {
            // A sign counts only if it is visible enough and also has a place on the screen; one
            // that is outside the view can't compete for attention.
            if (sign->Shown() >= kFaintestRead && sign->ScreenRect())
                shown.push_back(sign->GetNode().Require<TextMesh>().text);
        }
        return shown;
    }

    // Steps until the condition holds, and fails if more than one instruction shows in any frame on the way.
    void StepReadingUntil(const std::function<bool()>& condition, float seconds) {
        // Running out of time is not a failure, so callers check afterwards what was reached. A
        // condition that is never true makes this a plain wait that still reads every frame.
        for (int frame = 0; frame < seconds / kFrame && !condition(); ++frame) {
            Step();
            const std::vector<std::string> shown = Shown();
            ASSERT_LE(shown.size(), 1u) << testing::PrintToString(shown);
            read.insert(shown.begin(), shown.end());
        }
    }

    // Every instruction read since the level loaded.
    std::set<std::string> read;
};

TEST_F(Instructions, OneAtATimeForWhatThePlayerHolds) {
    struct Case {
        const char* what;
        int level;
        // Whether the power-up is claimed before the run, which leaves the player with fists in
        // place of the blade.
        bool takesHands;
        std::string prop;
        const char* startWords;
        // What the sign says with what the player holds; empty when it keeps quiet.
        const char* signWords;
    };
    const std::string sign = "TextMesh: {text: \"SLASH THE GUARD\\nAGAIN AND AGAIN!\"}";
    // Far enough that the hints of the level's start have passed when the runner comes near.
    const float signAt = 70;
    const Case cases[] = {
        {"the first level's hint", 1, false, Stage::At(signAt, "props/sign", sign), "DRAG TO START",
         "SLASH THE GUARD\nAGAIN AND AGAIN!"},
        {"a sign with nothing for the fists", 2, true, Stage::At(signAt, "props/sign", sign), "TAP TO START",
         ""},
        {"a sign with words for the fists", 2, true,
         Stage::At(signAt, "props/sign", sign + ", Sign: {handText: ONE PUNCH EACH!}"), "TAP TO START",
         "ONE PUNCH EACH!"},
        {"a tap prompt during the first level's hint", 1, false,
         Stage::At(9, "props/bomb", "TapTutorial: {distance: 6}"), "DRAG TO START", ""},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        // The saved data is set before loading, so that the level starts with it.
        UserData::Instance().level = tried.level;
        UserData::Instance().showTNTTut = false;
        Load({.route = {Stage::Run(0, signAt + 10)}, .props = {tried.prop}});
        read.clear();
        // The level's opening is read as well, from the first frame until the sword's controls are
        // enabled. Only then is the power-up claimed.
        StepReadingUntil([] { return Display().swordController->IsActiveAndEnabled(); }, 5);
        if (tried.takesHands) {
            GameManager::Inst->powerUpLayer->Show();
            GameManager::Inst->powerUpLayer->OnClickClaim();
        }
        StepReadingUntil([] { return false; }, 3);
        EXPECT_EQ(Shown(), std::vector<std::string>{"Label"}) << "the start cue alone";
        // The set covers all frames since loading, so this also catches words that showed briefly
        // and went away again.
        EXPECT_EQ(read, std::set<std::string>{"Label"})
            << "nothing else before the run, the camera's way in included";
        EXPECT_EQ(Display().startCue->text, tried.startWords);

        // A tap starts the run, with either.
        Tap(Vec2(World::Current().GetScreen().Size()) * Vec2(0.5f, 0.4f));
        ASSERT_EQ(State(), GameState::Playing);
        const Node& prompt = Display().hitTargetFX->GetNode();
        // Stops one unit short of the sign, or earlier if a tap prompt comes up, as it does for
        // the bomb at 9.
        StepReadingUntil([&] { return Player().GetNode().Position().z > signAt - 1 || prompt.IsActive(); },
                         30);
        if (prompt.IsActive()) {
            // Gives the prompt another second, in which its text must appear without overlapping
            // the hint that came before it.
            StepReadingUntil([] { return false; }, 1);
            EXPECT_TRUE(read.contains("TapText"));
            EXPECT_TRUE(read.contains("SlashHint")) << "the hint before the prompt";
            // Takes the prompt down before the next case loads. The checks below are about signs
            // and don't apply to the bomb.
            Display().hitTargetFX->Hide();
            continue;
        }
        // With fists, a sign's text becomes its handText, or empty if it has none.
        EXPECT_EQ(PropNode()->Require<TextMesh>().text, tried.signWords);
        // For a quiet sign this also requires that its empty text was never counted as something
        // read.
        EXPECT_EQ(read.contains(tried.signWords), *tried.signWords != 0)
            << "the sign, once nothing else shows";
        // The hint during the run depends on what is held: slashing for the blade, tapping for the
        // fists, and never both.
        EXPECT_EQ(read.contains("SlashHint"), !tried.takesHands);
        EXPECT_EQ(read.contains("TapHint"), tried.takesHands);
    }
}

}  // namespace
}  // namespace Game
