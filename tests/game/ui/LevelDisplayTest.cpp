/*
 * Drives the in-level display through whole stages and checks what it shows: level dots, boss bar,
 * tap prompt, signs and the layout of its widgets. Tests set up state through the user data, a
 * stage or the screen's size, step frames so that the widgets react, and then read which nodes are
 * active or which areas they cover. The last two build a widget of their own from YAML instead of
 * using the display's. State set on the user data or the screen carries over from one pass of a
 * test's loop to the next.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"
#include "game/enemy/HealthBar.h"
#include "game/ui/BossAlert.h"
#include "game/ui/ChatTextEffect.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/Sign.h"
#include "support/Awaiting.h"

namespace Game {
namespace {

using Engine::Overlap;

class LevelDisplay : public GameWorld {
protected:
    // A character for each child that shows: '#' when its second child shows too, and else '.'.
    static std::string Marks(const Node& row) {
        // A hidden child adds nothing, so the length of the result counts the children that show.
        // A bar of three with two filled gives "##.", and a bar that is itself hidden gives "",
        // because the hierarchy check includes its parents. A child that shows must have at least
        // two children.
        std::string marks;
        for (const Node* mark : row.Children()) {
            if (mark->IsActiveInHierarchy()) marks += mark->Child(1).IsActive() ? '#' : '.';
        }
        return marks;
    }

    // This only writes the size. Callers step frames before they read the layout.
    static void Resize(glm::ivec2 size) {
        World::Current().GetScreen().width = size.x;
        World::Current().GetScreen().height = size.y;
    }

    // No two of the display's shown widgets overlap, and all are on the screen.
    static void ExpectApart(const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<GameLayer::Area> areas = Display().ShownAreas();
        const Rect screen{{0, 0}, World::Current().GetScreen().Size()};
        for (size_t i = 0; i < areas.size(); ++i) {
            const Rect& one = areas[i].rect;
            // Taking 0.01 off the far corner lets a widget that ends exactly at the screen's edge
            // pass, whether or not Contains counts that edge.
            EXPECT_TRUE(screen.Contains(one.min) && screen.Contains(one.max - 0.01f))
                << areas[i].widget->name;
            // Starting at i + 1 compares a pair once and never a widget with itself.
            for (size_t j = i + 1; j < areas.size(); ++j) {
                EXPECT_FALSE(Overlap(one, areas[j].rect))
                    << areas[i].widget->name << " and " << areas[j].widget->name;
            }
        }
    }

    static Node& Build(const std::string& yaml) {
        // The cast gives a null pointer if the YAML parses to something other than a prefab.
        return Instantiate(
            std::dynamic_pointer_cast<Prefab>(World::Current().GetContent().Parse(yaml, "Test.yaml")));
    }
};

TEST_F(LevelDisplay, TheDotsShowEachLevelsPlaceInItsBlockOfFive) {
    const Node& row = *Display().levelProcess->listProcess;
    for (int level = 1; level <= 200; ++level) {
        UserData::Instance().level = level;
        Display().UpdateUI();
        // Levels count from 1, hence the shift before and after the remainder: level 5 gives 5,
        // level 6 starts again at 1, and level 7 gives 2, which is "##...".
        const int reached = (level - 1) % 5 + 1;
        ASSERT_EQ(Marks(row), std::string(reached, '#') + std::string(5 - reached, '.')) << level;
        int shown = 0;
        for (const Node* dot : row.Children()) {
            if (!dot->IsActive()) continue;
            // Exactly the last reached dot has its third child on. At level 7 the count is 1 at
            // the first dot, which must be off, and 2 at the second, which must be on.
            ASSERT_EQ(dot->Child(2).IsActive(), ++shown == reached) << level;
        }
    }
}

TEST_F(LevelDisplay, TheBossBarFollowsTheLastEnemyOfABossMapAndLeavesWithIt) {
    // The reference is taken once and read after each later Play and Load, so the test relies on
    // the bar's node outliving a change of stage.
    const Node& bar = *World::Current().Root().GetInChildren<BossAlert>(Search::All)->healthBar;
    // The bar has a pip for each hundred or part of one, so 250 health fills three. The boss is
    // the second enemy, index 1, as the one furthest along.
    Stage stage{.enemies = {Stage::At(20, "enemies/grumlet_1"),
                            Stage::At(30, "enemies/grumlet_1", "Health: {value: 250}")},
                .type = MapType::Boss};
    Play(stage, 0);
    EXPECT_EQ(Marks(bar), "###");
    Health& boss = EnemyNode(1)->Require<Health>();
    // 250 - 50 leaves 200, which is exactly two pips.
    boss.TakeDame(50);
    Step();
    EXPECT_EQ(Marks(bar), "##.");

    // This leaves 100, so that the slash can finish the boss. Pieces show that it died by the cut,
    // and "" rather than "..." shows that the bar is gone and not merely empty.
    boss.TakeDame(100);
    PutInReach(boss.GetNode());
    Slash(boss.GetNode(), {1, 0});
    EXPECT_FALSE(Pieces().empty());
    EXPECT_EQ(Marks(bar), "") << "no empty bar after the kill";

    // A boss felled by a punch lies in the lane for a while, and the bar goes at once.
    Play(stage, 0);
    EXPECT_EQ(Marks(bar), "###");
    // Far more than its 250 health, so it dies without being cut. The node must still exist below,
    // or the bar might have gone only because its boss did.
    EnemyNode(1)->Require<Health>().TakeDame(1000);
    Step();
    ASSERT_TRUE(EnemyNode(1));
    EXPECT_EQ(Marks(bar), "") << "no empty bar under the fallen boss";

    // A boss map that is loaded but not yet played shows no bar. The same enemies on a normal map
    // show none either, so it is the map's type that decides.
    Load(stage);
    EXPECT_EQ(Marks(bar), "");
    stage.type = MapType::Normal;
    Play(stage);
    EXPECT_EQ(Marks(bar), "");
}

TEST_F(LevelDisplay, TheTapPromptSaysWhatItStandsOver) {
    struct Case {
        const char* over;
        Stage stage;
    };
    const Case cases[] = {
        {"BOMB", {.props = {Stage::At(9, "props/bomb", "TapTutorial: {distance: 6}")}}},
        {"HOOK", {.route = {Stage::Run(0, 1), Stage::To("swing", 9), Stage::Run(9, 30)}}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.over);
        Play(tried.stage);
        // Fetched anew for each case, after Play has set up its stage.
        const HitTargetFX& prompt = *Display().hitTargetFX;
        ASSERT_TRUE(StepUntil([&] { return prompt.GetNode().IsActive(); }));
        // Checked before the words, since a hidden text could hold the right ones and still pass.
        ASSERT_TRUE(prompt.tapText->IsActiveInHierarchy());
        EXPECT_THAT(prompt.tapText->Require<Text>().text, testing::HasSubstr(tried.over));
        Restart();
    }
}

// Windows of a phone, a small phone, a tall phone, a tablet and two desktops, each taken on in the middle of
// a level.
const glm::ivec2 kWindows[] = {{540, 960}, {400, 700}, {1080, 1920}, {768, 1024}, {1600, 900}, {1200, 500}};

TEST_F(LevelDisplay, NoWidgetLiesOverAnotherInAnyWindowEvenAfterAResize) {
    const Stage boss{.enemies = {Stage::At(30, "enemies/boss_1")}, .type = MapType::Boss};
    UserData::Instance().level = 5;
    for (const glm::ivec2 size : kWindows) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Load(boss);
        // The level runs for a while in the old window first, so the widgets must move to their
        // new places and not just start there.
        StepSeconds(2.5f);
        Resize(size);
        Step(2);
        // Without enough widgets showing, the check for overlaps would pass with nothing to
        // compare.
        ASSERT_GT(Display().ShownAreas().size(), 5u);
        ExpectApart("waiting for the first touch");

        StartPlay();
        // The hint of the hands, which a boss map can also offer, as claiming them shows it.
        Display().tutorial->SetActive(false);
        Display().tutorialTap->SetActive(true);
        StepSeconds(1);
        ExpectApart("fighting a boss");
        // Back to the phone's size, so that the next window again arrives as a change during a
        // level.
        Resize({540, 960});
    }
}

TEST_F(LevelDisplay, ASignReadsFromAfarAndFadesBeforeItReachesTheDisplay) {
    // Past the first level, whose hint keeps the words of the world quiet while it shows.
    UserData::Instance().level = 2;
    for (const glm::ivec2 size : kWindows) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        Play({.route = {Stage::Run(0, 30)},
              .props = {Stage::At(12, "props/sign", "TextMesh: {text: \"SLICE THE SHOT!\"}")}},
             3);
        const Sign& sign = PropNode()->Require<Sign>();
        float clearest = 0;
        bool faded = false;
        // Four seconds at this speed.
        Testing::Awaiting runner = Testing::Awaiting::Frames("the runner at the sign", 10 * 60);
        while (Player().GetNode().Position().z < 12) {
            ASSERT_TRUE(runner.Next());
            Step();
            const std::optional<Rect> rect = sign.ScreenRect();
            // Only a sign that still has a rectangle but shows at 0 counts as faded; one without a
            // rectangle proves nothing. In both cases there is nothing to compare with the
            // widgets.
            if (!rect || sign.Shown() == 0) {
                faded = faded || rect.has_value();
                continue;
            }
            clearest = std::max(clearest, sign.Shown());
            for (const auto& area : Display().ShownAreas())
                ASSERT_FALSE(Overlap(*rect, area.rect)) << area.widget->name;
        }
        // It must have been fully clear in at least one frame, or a sign that never showed would
        // pass the overlap check.
        EXPECT_EQ(clearest, 1);
        EXPECT_TRUE(faded);
    }
}

TEST_F(LevelDisplay, TheBossBarNeverHidesTheBossFace) {
    for (const glm::ivec2 size : kWindows) {
        for (const char* kind : {"boss_1", "boss_2"}) {
            SCOPED_TRACE(testing::Message() << kind << " in " << size.x << "x" << size.y);
            Resize(size);
            Play({.enemies = {Stage::At(12, std::string("enemies/") + kind)}, .type = MapType::Boss}, 2);
            // Enough health to outlast the boss's blows while it walks up.
            Player().health->SetValue(1e6f);
            const BossAlert* alert = World::Current().Root().GetInChildren<BossAlert>(Search::All);
            ASSERT_TRUE(alert) << "no boss bar";
            const Node& bar = alert->GetNode();
            const Ref<Node> boss = EnemyNode();
            ASSERT_TRUE(boss) << "no boss";
            const Ref<Node> head = boss->Find("**/Head");
            ASSERT_TRUE(head);
            // Until the boss stands over the runner, nearer than its reach, which takes it some 14 seconds.
            constexpr int kFramesAStride = 5;
            // One turn of the loop steps five frames, so the limit is 1800 / 5 = 360 turns, or 30
            // seconds.
            Testing::Awaiting stride =
                Testing::Awaiting::Frames("the boss beside the runner", 30 * 60 / kFramesAStride);
            // A head that is gone also enters the loop, so that the assertion inside reports it.
            // It is tested first, before the boss's position is read.
            while (!head || glm::distance(boss->Position(), Player().GetNode().Position()) > 1) {
                ASSERT_TRUE(head) << "the boss is gone before it reaches the runner";
                ASSERT_TRUE(stride.Next());
                // A hidden bar would cover nothing and pass for the wrong reason.
                ASSERT_TRUE(bar.IsActiveInHierarchy());
                const Rect area = ScreenRectOf(bar);
                // Samples the face from the head's origin to about 0.3 up its own y axis, so a
                // tilted head is followed too.
                for (float along = 0; along <= 0.3f; along += 0.05f) {
                    ASSERT_FALSE(area.Contains(ScreenPointOf(head->TransformPoint({0, along, 0}))))
                        << glm::distance(boss->Position(), Player().GetNode().Position());
                }
                Step(kFramesAStride);
            }
        }
    }
}

TEST_F(LevelDisplay, AHealthBarFillsAPipForEachHundredOrPartOfOne) {
    // Full is the second child of a pip, the one that Marks reads as '#'. The anchor repeats the
    // same pip three times.
    const HealthBar& bar = Build(R"(
components: {Health: , HealthBar: {health: ., elements: .}}
children: [&pip {children: {Empty: , Full: }}, *pip, *pip]
)")
                               .Require<HealthBar>();
    // Parts round up: 150 fills two pips. At 0 the bar itself still shows, with its three pips
    // empty.
    for (const auto& [value, pips] : {std::pair(300, "###"), {150, "##."}, {100, "#.."}, {0, "..."}}) {
        bar.health->SetValue(static_cast<float>(value));
        Step();
        EXPECT_EQ(Marks(*bar.elements), pips);
    }
}

TEST_F(LevelDisplay, TheChatScrollsUpAndTypesItsBottomLine) {
    const ChatTextEffect& chat = Build(R"(
components: {ChatTextEffect: {textComponents: [./Top, ./Bottom], messages: [one, "déjà", three], letterDelay: 0.1}}
children: {Top: {components: {Text: }}, Bottom: {components: {Text: }}}
)")
                                     .Require<ChatTextEffect>();
    const auto lines = [&] { return chat.textComponents[0]->text + '/' + chat.textComponents[1]->text; };
    // At 0.1 seconds a letter, two letters are out after 0.15. The second takes two bytes in
    // UTF-8, so typing by bytes would split it.
    StepSeconds(0.15f);
    EXPECT_EQ(lines(), "one/dé");
    // 3.25 seconds in all: the line has long been complete and must still be waiting. Then the
    // lines move up, and after the last message the first comes round again.
    StepSeconds(3.1f);
    EXPECT_EQ(lines(), "one/déjà");
    EXPECT_TRUE(StepUntil([&] { return lines() == "déjà/three"; }, 2));
    EXPECT_TRUE(StepUntil([&] { return lines() == "three/one"; }, 5));
}

}  // namespace
}  // namespace Game
