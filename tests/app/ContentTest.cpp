/*
 * Loads the game's real content through a running app and checks it as a whole. The first test
 * requires every listed file to load without an exception or a logged error. The second walks the
 * node trees of all prefabs and compares the words of each prompt with the object it belongs to.
 * Each test has its own temporary data folder.
 */
#include "app/App.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "game/enemy/Enemy.h"
#include "game/level/HookObject.h"
#include "game/obstacle/Bomb.h"
#include "game/obstacle/Chest.h"
#include "game/obstacle/TapTutorial.h"
#include "game/ui/HitTargetFX.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

TEST(GameContent, EveryFileLoads) {
    LogCapture log;
    TempFolder data;
    Game::App app({.dataFolder = data.Path(), .firstScene = ""});
    Engine::Content& content = app.GetWorld().GetContent();

    const std::vector<std::string> files = content.ListFiles("");
    // Without this an empty listing would pass, as the loop would check nothing.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            content.LoadAny(file);
        } catch (const Engine::ContentError& error) {
            // Recording the failure instead of letting the exception out lets one run report every
            // broken file.
            ADD_FAILURE() << error.what();
        }
    }
    // Catches problems that loading logs without throwing.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A tap prompt names the thing that it stands over, in every map and every template.
TEST(GameContent, EveryTapPromptSaysWhatToTap) {
    LogCapture log;
    TempFolder data;
    Game::App app({.dataFolder = data.Path(), .firstScene = ""});
    Engine::Content& content = app.GetWorld().GetContent();
    // What the words must name, by what the prompt stands over.
    const auto nameOf = [](const Engine::Node& node) -> std::string {
        if (node.Get<Game::Bomb>()) return "BOMB";
        if (node.Get<Game::Chest>()) return "CHEST";
        if (node.Get<Game::HookObject>()) return "HOOK";
        if (node.Get<Game::Enemy>()) return "MONSTER";
        // A prompt over anything else fails, unless its text happens to contain a question mark.
        return "?";
    };

    int prompts = 0;
    for (const std::string& file : content.ListFiles("")) {
        const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(content.LoadAny(file));
        // Other kinds of content have no node tree to search.
        if (!prefab) continue;
        auto& root = const_cast<Engine::Node&>(prefab->Root());
        // Search::All is meant to reach prompts that start out inactive as well.
        for (const Game::TapTutorial* tutorial :
             root.GetAllInChildren<Game::TapTutorial>(Engine::Search::All)) {
            ++prompts;
            EXPECT_THAT(tutorial->text, testing::HasSubstr(nameOf(tutorial->GetNode()))) << file;
        }
        for (const Game::HitTargetFX* prompt :
             root.GetAllInChildren<Game::HitTargetFX>(Engine::Search::All)) {
            ++prompts;
            EXPECT_THAT(prompt->swingText, testing::HasSubstr("HOOK")) << file;
        }
    }
    // Guards against a search that finds nothing and so passes without comparing any text.
    EXPECT_GE(prompts, 2);
}

}  // namespace
}  // namespace Testing
