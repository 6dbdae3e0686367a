#include "app/App.h"
#include "engine/content/Content.h"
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
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        try {
            content.LoadAny(file);
        } catch (const Engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
