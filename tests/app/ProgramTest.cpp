#include "app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <signal.h>

#include <future>

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Ends the main loop the way the system does, once its condition holds or time is up.
class QuitWhen : public System {
public:
    explicit QuitWhen(std::function<bool()> condition) : condition(std::move(condition)) {}

    void Run(Phase phase) override {
        if (phase == Phase::Draw && (condition() || Time::RealNow() > kPatienceSeconds)) raise(SIGTERM);
    }

private:
    static constexpr double kPatienceSeconds = 30;
    std::function<bool()> condition;
};

TEST(Program, RealMouseAndKeyboardReachTheWidgetsOfAResizedWindow) {
    TempFolder data, content;
    content.Write("scenes/Form.yaml", R"(
children:
  Canvas:
    components: {Canvas: }
    children:
      Send: {components: {RectTransform: {anchor: top-right, size: 50}, Image: , Button: }}
      Name: {components: {RectTransform: {anchor: bottom-left, size: 50}, Image: , Text: , TextField: {label: .}}}
)");
    VirtualDisplay display;
    Game::App app({.dataFolder = data.Path(),
                   .size = {200, 300},
                   .display = Game::App::Display::Window,
                   .firstScene = "Form",
                   .extraContent = {content.Path()}});
    app.Step(kFrame);

    World& world = app.GetWorld();
    int clicks = 0;
    std::string submitted;
    world.Root().Find("Canvas/Send")->Require<Button>().onClick.Add(world.Root(), [&] { ++clicks; });
    world.Root()
        .Find("Canvas/Name")
        ->Require<TextField>()
        .onSubmit.Add(world.Root(), [&](const std::string& text) { submitted = text; });

    ASSERT_TRUE(display.Drive("Bladeway", "windowsize --sync %1 400 440"));
    auto player = std::async([&] {
        // The second click is on nothing, and the third is with the wrong button.
        return display.Drive(
            "Bladeway",
            "sleep 0.5 mousemove --window %1 380 20 click 1 mousemove --window %1 380 420 click 1 "
            "mousemove --window %1 380 20 click 3 mousemove --window %1 20 420 click 1 "
            "key 4 x BackSpace 2 Return");
    });
    world.Provide(std::make_shared<QuitWhen>([&] { return !submitted.empty(); }));
    app.Run();

    EXPECT_TRUE(player.get());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(submitted, "42");
    EXPECT_EQ(world.GetScreen().Size(), Vec2(400, 440));
    EXPECT_FLOAT_EQ(world.GetScreen().dpi, 80);
}

// A copy of the program, beside a copy of the content that the test may spoil.
class InstalledProgram : public testing::Test {
protected:
    InstalledProgram() {
        const std::filesystem::path content = ContentFolder();
        std::filesystem::create_directory(folder.Path() / "bin");
        std::filesystem::copy(content.parent_path() / "bin/bladeway", folder.Path() / "bin");
        std::filesystem::copy(content, folder.Path() / "content", std::filesystem::copy_options::recursive);
    }

    ChildProcess Start(const std::string& size) const {
        return ChildProcess(
            {folder.Path() / "bin/bladeway", "--data-dir", folder.Path() / "new/data", "--size", size},
            folder.Path() / "output");
    }

    TempFolder folder;
    VirtualDisplay display;
};

TEST_F(InstalledProgram, QuitsCleanlyOnSigterm) {
    folder.Write("content/scenes/Boot.yaml", "children: {Empty: }");
    ChildProcess game = Start("200x300");
    ASSERT_TRUE(display.Drive("Bladeway", ""));
    EXPECT_EQ(game.Terminate(), 0) << folder.Read("output");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "new/data"));
}

TEST_F(InstalledProgram, RefusesBadContentWithItsPlace) {
    folder.Write("content/scenes/Boot.yaml", "children:\n  A: {components: {Nonsense: }}");
    EXPECT_EQ(Start("200x300").Wait(), 1);
    EXPECT_THAT(folder.Read("output"), HasSubstr("scenes/Boot.yaml:2"));
}

TEST_F(InstalledProgram, RefusesASizeThatIsNone) {
    for (const char* size : {"540", "0x960", "axb"}) {
        EXPECT_GT(Start(size).Wait(), 0) << size;
        EXPECT_THAT(folder.Read("output"), HasSubstr("--size")) << size;
    }
}

}  // namespace
}  // namespace Testing
