#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"
#include "game/enemy/HealthBar.h"
#include "game/ui/BossAlert.h"
#include "game/ui/ChatTextEffect.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/LevelProgress.h"

namespace Game {
namespace {

class LevelDisplay : public GameWorld {
protected:
    // A character for each child that shows: '#' when its second child shows too, and else '.'.
    static std::string Marks(const Node& row) {
        std::string marks;
        for (const Node* mark : row.Children()) {
            if (mark->IsActiveInHierarchy()) marks += mark->Child(1).IsActive() ? '#' : '.';
        }
        return marks;
    }

    static Node& Build(const std::string& yaml) {
        return Instantiate(
            std::dynamic_pointer_cast<Prefab>(World::Current().GetContent().Parse(yaml, "Test.yaml")));
    }
};

TEST_F(LevelDisplay, TheDotsShowEachLevelsPlaceInItsBlockOfFive) {
    const Node& row = *Display().levelProcess->listProcess;
    for (int level = 1; level <= 200; ++level) {
        UserData::Instance().level = level;
        Display().UpdateUI();
        const int reached = (level - 1) % 5 + 1;
        ASSERT_EQ(Marks(row), std::string(reached, '#') + std::string(5 - reached, '.')) << level;
        int shown = 0;
        for (const Node* dot : row.Children()) {
            if (!dot->IsActive()) continue;
            ASSERT_EQ(dot->Child(2).IsActive(), ++shown == reached) << level;
        }
    }
}

TEST_F(LevelDisplay, TheBossBarFollowsTheLastEnemyOfABossMap) {
    const Node& bar = *World::Current().Root().GetInChildren<BossAlert>(Search::All)->healthBar;
    Stage stage{.enemies = {Stage::At(20, "enemies/grumlet_1"),
                            Stage::At(30, "enemies/grumlet_1", "Health: {value: 250}")},
                .type = MapType::Boss};
    Play(stage, 0);
    EXPECT_EQ(Marks(bar), "###");
    Health& boss = EnemyNode(1)->Require<Health>();
    boss.TakeDame(50);
    Step();
    EXPECT_EQ(Marks(bar), "##.");

    boss.TakeDame(100);
    PutInReach(boss.GetNode());
    Slash(boss.GetNode(), {1, 0});
    EXPECT_FALSE(Pieces().empty());
    EXPECT_EQ(Marks(bar), "...");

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
        const HitTargetFX& prompt = *Display().hitTargetFX;
        ASSERT_TRUE(StepUntil([&] { return prompt.GetNode().IsActive(); }));
        ASSERT_TRUE(prompt.tapText->IsActiveInHierarchy());
        EXPECT_THAT(prompt.tapText->Require<Text>().text, testing::HasSubstr(tried.over));
        Restart();
    }
}

TEST_F(LevelDisplay, AHealthBarFillsAPipForEachHundredOrPartOfOne) {
    const HealthBar& bar = Build(R"(
components: {Health: , HealthBar: {health: ., elements: .}}
children: [&pip {children: {Empty: , Full: }}, *pip, *pip]
)")
                               .Require<HealthBar>();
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
    StepSeconds(0.15f);
    EXPECT_EQ(lines(), "one/dé");
    StepSeconds(3.1f);
    EXPECT_EQ(lines(), "one/déjà");
    EXPECT_TRUE(StepUntil([&] { return lines() == "déjà/three"; }, 2));
    EXPECT_TRUE(StepUntil([&] { return lines() == "three/one"; }, 5));
}

}  // namespace
}  // namespace Game
