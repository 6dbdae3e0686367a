/*
 * Runs the game in real windows on a virtual display, with input and window changes coming from
 * outside as a desktop would send them. The first tests hold the app in their own process, so they
 * can look into its world and pixels, and QuitWhen hands control back from the main loop. The
 * others start a copied installation as a child process and judge it by its exit code, its output,
 * the screen and the recorded sound. Scenes written into temporary folders keep each test down to
 * the few nodes it needs.
 */
#include "app/App.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/DrawingWorld.h"
#include "support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <fstream>
#include <future>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Ends the main loop the way the system does, once its condition holds or time is up.
class QuitWhen : public System {
public:
    explicit QuitWhen(std::function<bool()> condition) : condition(std::move(condition)) {}

    void Run(Phase phase) override {
        // The condition is asked once in each draw phase and in no other, so it may count frames.
        // When patience runs out the loop ends all the same, and the test fails at its own checks
        // instead of hanging.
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
    // Declared before the app and so destroyed after it: the window needs its display to the end.
    VirtualDisplay display;
    Game::App app({.dataFolder = data.Path(),
                   .size = {200, 300},
                   .display = Game::App::Display::Window,
                   .firstScene = "Form",
                   .extraContent = {content.Path()}});
    // One step brings the scene up, so that the nodes looked for below exist.
    app.Step(kFrame);

    World& world = app.GetWorld();
    int clicks = 0;
    std::string submitted;
    world.Root().Find("Canvas/Send")->Require<Button>().onClick.Add(world.Root(), [&] { ++clicks; });
    world.Root()
        .Find("Canvas/Name")
        ->Require<TextField>()
        .onSubmit.Add(world.Root(), [&](const std::string& text) { submitted = text; });

    // The window is resized before any input, so the clicks land only if the widgets have moved
    // with its corners. In 400 by 440, the point 380, 20 is on Send at the top right, and 20, 420
    // is on Name at the bottom left.
    ASSERT_TRUE(display.Drive("Bladeway", "windowsize --sync %1 400 440"));
    // The input has to arrive while app.Run holds this thread, hence the future. The short sleep
    // lets the loop get going first.
    auto player = std::async([&] {
        // The second click is on nothing, and the third is with the wrong button.
        return display.Drive(
            "Bladeway",
            "sleep 0.5 mousemove --window %1 380 20 click 1 mousemove --window %1 380 420 click 1 "
            "mousemove --window %1 380 20 click 3 mousemove --window %1 20 420 click 1 "
            "key 4 x BackSpace 2 Return");
    });
    // Return is the last key sent, so a submitted text means that all the clicks before it have
    // been dealt with.
    world.Provide(std::make_shared<QuitWhen>([&] { return !submitted.empty(); }));
    app.Run();

    EXPECT_TRUE(player.get());
    EXPECT_EQ(clicks, 1);
    // The x is typed and then taken back by BackSpace, which leaves 4 and 2.
    EXPECT_EQ(submitted, "42");
    EXPECT_EQ(world.GetScreen().Size(), Vec2(400, 440));
    EXPECT_FLOAT_EQ(world.GetScreen().dpi, 80);
}

TEST(Program, ThePictureFillsTheWindowUndistortedAtEverySize) {
    TempFolder data, content;
    // The square is half as high as the view.
    content.Write("scenes/Still.yaml", R"(
children:
  Eye: {components: {Camera: {fieldOfView: 90, backgroundColor: "#00f"}}}
  Square: {position: [0, 0, 1], components: {MeshRenderer: {mesh: meshes/quad, materials: [materials/Unlit]}}}
  Canvas:
    components: {Canvas: }
    children: {Badge: {components: {RectTransform: {anchor: top-right, size: 20}, Image: {color: "#f00"}}}}
)");
    VirtualDisplay display;
    Game::App app({.dataFolder = data.Path(),
                   .size = {200, 300},
                   .display = Game::App::Display::Window,
                   .firstScene = "Still",
                   .extraContent = {content.Path()}});
    app.Step(kFrame);

    // The driver may take a frame to follow the window.
    constexpr int kFramesToSettle = 3;
    World& world = app.GetWorld();
    glm::ivec2 wanted{};
    int framesAtThatSize = 0;
    Pixels picture;
    // One system serves both sizes, as it holds wanted and the counter by reference. Only frames
    // at the wanted size are counted, and the picture is read on the third of them.
    world.Provide(std::make_shared<QuitWhen>([&] {
        if (world.GetScreen().Size() != Vec2(wanted) || ++framesAtThatSize < kFramesToSettle) return false;
        picture = app.GetGraphics().ReadPixels();
        return true;
    }));

    for (const glm::ivec2 size : {glm::ivec2(640, 400), glm::ivec2(151, 201)}) {
        SCOPED_TRACE(size.x);
        wanted = size;
        // Without this reset the second size would be read on its first frame, before the driver
        // has settled.
        framesAtThatSize = 0;
        ASSERT_TRUE(display.Drive("Bladeway", fmt::format("windowsize --sync %1 {} {}", size.x, size.y)));
        app.Run();

        // Fatal, because the pixels below are looked up by this size. It also catches a wait that
        // timed out, which leaves the picture empty or at the size before.
        ASSERT_EQ(glm::ivec2(picture.width, picture.height), size);
        const Color background{0, 0, 1};
        EXPECT_TRUE(Near(picture.At(size.x - 1, 0), {1, 0, 0}));
        EXPECT_TRUE(Near(picture.At(0, 0), background));
        EXPECT_TRUE(Near(picture.At(size.x - 1, size.y - 1), background));
        // The lower right corner of the square. It reaches a quarter of the height from the centre
        // both ways, so a stretched picture would move its side edge. For 640 by 400 that is 420,
        // 300, and the probes 3 pixels to either side allow for rounding.
        const glm::ivec2 corner = size / 2 + size.y / 4;
        EXPECT_TRUE(Near(picture.At(corner.x - 3, corner.y - 3), kWhite));
        EXPECT_TRUE(Near(picture.At(corner.x + 3, corner.y - 3), background));
        EXPECT_TRUE(Near(picture.At(corner.x - 3, corner.y + 3), background));
    }
}

// A copy of the program, beside a copy of the content that the test may spoil.
class InstalledProgram : public testing::Test {
protected:
    InstalledProgram() {
        const std::filesystem::path content = ContentFolder();
        // The folder must exist first, or the copy below would become a file named bin.
        std::filesystem::create_directory(folder.Path() / "bin");
        std::filesystem::copy(content.parent_path() / "bin/bladeway", folder.Path() / "bin");
        std::filesystem::copy(content, folder.Path() / "content", std::filesystem::copy_options::recursive);
    }

    ChildProcess Start(const std::string& size) const {
        // Neither new nor new/data exists yet, so the program has to create both levels itself.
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

// For what another process does in its own time.
bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // Returns as soon as the condition holds, so the long limit costs time only on failure.
    for (const auto end = steady_clock::now() + 60s; steady_clock::now() < end;
         std::this_thread::sleep_for(20ms)) {
        if (condition()) return true;
    }
    return false;
}

// Whether a recording ends in half a second of nothing at all.
bool EndsInSilence(const std::filesystem::path& recording) {
    // Half a second is 22050 frames of two floats each, or 176400 bytes.
    std::vector<char> end(44100 * sizeof(float));
    // If the file is missing or still shorter than this, the seek fails, nothing is read and the
    // zeros stay, so it counts as silence.
    std::ifstream(recording, std::ios::binary)
        .seekg(-std::ssize(end), std::ios::end)
        .read(end.data(), std::ssize(end));
    return std::ranges::count(end, 0) == std::ssize(end);
}

TEST_F(InstalledProgram, IsSilentWhileMinimisedAndComesBackWithPictureAndSound) {
    // Both sounds loop, so silence at the end of the recording can't come from a clip running out.
    folder.Write("content/scenes/Boot.yaml", R"(
children:
  Music: {components: {AudioSource: {clip: audio/music, loop: true, playOnEnable: true}}}
  Effect: {components: {AudioSource: {clip: audio/explosion, loop: true, playOnEnable: true}}}
  Picture: {components: {Canvas: , Image: {color: "#ff00ff"}}}
)");
    const std::filesystem::path recording = folder.Path() / "sound.raw";
    // SDL's disk driver writes the sound to a file instead of a device, which lets the test look
    // at what is played.
    ChildProcess game(
        {"env", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.string(),
         folder.Path() / "bin/bladeway", "--data-dir", folder.Path() / "data", "--size", "200x300"},
        folder.Path() / "output");
    const auto isSeen = [&] { return display.MiddlePixel() == 0xff00ff; };
    const auto isHeard = [&] { return !EndsInSilence(recording); };
    ASSERT_TRUE(Eventually([&] { return isSeen() && isHeard(); })) << folder.Read("output");

    // Unmapping is what a window manager does to a window that it minimises.
    ASSERT_TRUE(display.Drive("Bladeway", "windowunmap --sync %1"));
    EXPECT_TRUE(Eventually([&] { return !isSeen() && !isHeard(); }));

    // This search also finds windows that are not visible, as the game's is now.
    ASSERT_EQ(ChildProcess({"xdotool", "search", "--name", "Bladeway", "windowmap"}).Wait(), 0);
    EXPECT_TRUE(Eventually(isSeen));
    EXPECT_TRUE(Eventually(isHeard));
    EXPECT_EQ(game.Terminate(), 0) << folder.Read("output");
}

TEST_F(InstalledProgram, RefusesBadContentWithItsPlace) {
    folder.Write("content/scenes/Boot.yaml", "children:\n  A: {components: {Nonsense: }}");
    EXPECT_EQ(Start("200x300").Wait(), 1);
    // The unknown component stands on the second line of the scene written above.
    EXPECT_THAT(folder.Read("output"), HasSubstr("scenes/Boot.yaml:2"));
}

TEST_F(InstalledProgram, SaysSoWhenThereIsNoOpenGlEs) {
    // Mesa then reports OpenGL ES 2.0, below what the program needs.
    ChildProcess game({"env", "MESA_GLES_VERSION_OVERRIDE=2.0", folder.Path() / "bin/bladeway", "--data-dir",
                       folder.Path() / "data"},
                      folder.Path() / "output");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(folder.Read("output"), HasSubstr("needs OpenGL ES 3.0"));
}

TEST_F(InstalledProgram, RefusesASizeThatIsNone) {
    // One number without a height, a width of zero, and no numbers at all.
    for (const char* size : {"540", "0x960", "axb"}) {
        EXPECT_GT(Start(size).Wait(), 0) << size;
        EXPECT_THAT(folder.Read("output"), HasSubstr("--size")) << size;
    }
}

}  // namespace
}  // namespace Testing
