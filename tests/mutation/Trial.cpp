/*
 * Spoils a few files, checks that each piece of content still loads, and then plays the game on
 * those that do. Spoilt content goes to a folder that is searched along with the real one, while
 * the save and the remote configuration go to the game's data folder. Run first settles what is
 * spoilt and what to show, then Play boots a session, puts the exhibits before the player and
 * steps through the frames. A ContentError counts as a refusal and makes Run return false. Other
 * exceptions end the play early when they come from a step, and may otherwise leave Run.
 */
#include "mutation/Trial.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/level/PlayZone.h"
#include "mutation/Mutator.h"
#include "playtest/Session.h"

#include <fstream>
#include <iostream>

namespace Mutation {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr const char* kSave = "save.json";
constexpr const char* kRemoteConfig = "remote_config.json";
constexpr const char* kRemoteValues =
    "{\n\"start_level_show_inter\": 2,\n\"start_level_show_collap_banner\": 1\n}\n";
// The map's number follows directly, which is how Run learns the level from a path.
constexpr std::string_view kMapPrefix = "maps/map_";

constexpr glm::ivec2 kScreenSize{135, 240};
// Twenty seconds of game time, counted in frames, so a slow machine does not cut it short.
constexpr int kLongestBootFrames = 20 * Playtest::Session::kFramesPerSecond;
// Draws at frames 1, 151, 301 and so on; most frames are only stepped.
constexpr int kFramesBetweenDraws = 150;
constexpr int kMonkeyFrames = 120;
// On the first stretch of every route, where the blade meets it.
constexpr Vec3 kAheadOfPlayer{0, 0, 4};

void WriteFile(const fs::path& file, const std::string& bytes) {
    // Paths in the content have folders of their own, which do not exist yet in the empty folder.
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // when it is next read.
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The content as the game would load it, with the files in `folders` in place of the real ones.
struct Library {
    explicit Library(std::vector<std::string> folders = {}) : content(registry, WithRealContent(folders)) {
        Game::RegisterEverything(registry);
    }

    // Static because it runs while the members are still being built. The real folder goes last,
    // after the ones that are to replace its files.
    static std::vector<std::string> WithRealContent(std::vector<std::string> folders) {
        folders.push_back(Platform::ContentFolder());
        return folders;
    }

    // Must stay above `content`, which is constructed with it: members are built in the order of
    // their declaration and destroyed in reverse.
    Registry registry;
    Content content;
};

// Lets the game write a new save and returns its bytes. The app has no first scene and is gone on
// return, before Play starts its own.
std::string FreshSave(const fs::path& dataFolder) {
    Game::App app({.dataFolder = dataFolder, .firstScene = ""});
    Game::UserData::Instance().InitBladeData();
    Game::UserData::Instance().SaveData();
    return Content(app.GetWorld().GetRegistry(), {dataFolder}).ReadFile(kSave);
}

// The file itself, and the YAML files that name it, less the scenes, which are slow to load and come anyway.
std::vector<std::string> UsersOf(const std::string& file, const Content& content) {
    // Assets are named without their extension, as in "meshes/cube", so the search leaves it out.
    const std::string name = fs::path(file).replace_extension();
    // The file comes first, so the list is never empty and its last entry is the file itself when
    // nothing else names it.
    std::vector<std::string> users{file};
    for (const std::string& other : content.ListFiles("")) {
        if (other.ends_with(".yaml") && !other.starts_with("scenes/") &&
            content.ReadFile(other).find(name) != std::string::npos)
            users.push_back(other);
    }
    return users;
}

// Brings an asset into the level, where it would otherwise appear only by luck.
void Exhibit(const std::string& file, Graphics& graphics) {
    World& world = World::Current();
    const std::shared_ptr<Asset> asset = world.GetContent().LoadAny(file);
    const auto prefab = std::dynamic_pointer_cast<Prefab>(asset);
    Node* canvas = world.Root().Find("Canvas");
    Node& stand = Node::Create("Exhibit");
    stand.SetPosition(Game::Player().GetNode().Position() + kAheadOfPlayer);

    // Prefabs of the interface need the canvas as their parent. They are switched on, drawn once
    // and destroyed, so that they do not stay in front of the game. The other exhibits remain.
    if (prefab && (file.starts_with("prefabs/ui/") || file.starts_with("prefabs/ads/"))) {
        Node& copy = Instantiate(prefab, canvas);
        copy.SetActive(true);
        graphics.Draw();
        copy.Destroy();
    } else if (prefab && !file.starts_with("scenes/") && !file.starts_with("maps/")) {
        Instantiate(prefab, &stand);
    } else if (const auto material = std::dynamic_pointer_cast<Material>(asset)) {
        MeshRenderer& cube = stand.Add<MeshRenderer>();
        cube.mesh = world.GetContent().Load<Mesh>("meshes/cube");
        cube.materials = {material};
    } else if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
        Image& image = Node::Create("Exhibit", canvas).Add<Image>();
        image.sprite = sprite;
        // Otherwise the image could catch touches that are meant for the game.
        image.raycastTarget = false;
    } else if (const auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) {
        AudioSource& source = stand.Add<AudioSource>();
        source.clip = clip;
        source.Play();
    }
}

void Play(const Playtest::Session::Options& options, const std::vector<std::string>& exhibits, int frames) {
    // Owns the app, so the references below are valid only as long as it lives.
    Playtest::Session session(options);
    World& world = session.GetApp().GetWorld();
    Graphics& graphics = session.GetApp().GetGraphics();
    world.Get<AudioDevice>();
    const auto step = [&](int frame) {
        // A scripted player takes the scene to be sound, and may trip over one that is not.
        try {
            session.Step();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            std::cout << "the player gives up: " << error.what() << std::endl;
            // Ends the play without an error, so Run still returns true.
            return false;
        }
        if (frame % kFramesBetweenDraws == 1) graphics.Draw();
        return true;
    };

    // Leaves the loop when the "Game" scene is there or the time for booting is up. In the second
    // case the play goes on with whatever scene there is.
    for (int frame = 0; frame < kLongestBootFrames && world.SceneName() != "Game"; ++frame) {
        if (!step(frame)) return;
    }
    for (const std::string& file : exhibits) {
        if (Game::PlayZone::Inst) Guarded(world.Root(), [&] { Exhibit(file, graphics); });
    }
    for (int frame = 0; frame < frames + kMonkeyFrames; ++frame) {
        // The last kMonkeyFrames belong to the monkey: with 900 frames it takes over at frame 900
        // and plays until 1019.
        if (frame == frames) session.SetPlayer("monkey");
        if (!step(frame)) return;
    }
}

}  // namespace

std::vector<std::string> AllFiles() {
    std::vector<std::string> files = Library().content.ListFiles("");
    // These two are not part of the content but can be spoilt as well, so they are added by name.
    files.insert(files.end(), {kSave, kRemoteConfig});
    return files;
}

bool Trial::Run() const {
    const fs::path spoilt = folder / "content", data = folder / "data";
    Mutator mutator(seed);
    Library real;
    // The level is drawn before any file, so a change to the number of maps can also change which
    // files a seed picks.
    Playtest::Session::Options options{.app = {.dataFolder = data,
                                               .size = kScreenSize,
                                               .display = Game::App::Display::Hidden,
                                               .seed = seed,
                                               .extraContent = {spoilt}},
                                       .level = mutator.Below(real.content.ListFiles("maps").size())};
    std::vector<std::string> exhibits;
    bool anyLoads = false;

    for (int i = 0; i < fileCount; ++i) {
        const std::string file = mutator.Pick(candidates);
        const bool isData = file == kSave || file == kRemoteConfig;
        // Starts from sound bytes each time, so a file that is drawn twice has its first change
        // replaced, not added to.
        std::string bytes = file == kSave ? FreshSave(data)
                            : isData      ? kRemoteValues
                                          : real.content.ReadFile(file);
        // std::endl flushes, so the log names the change even if the process dies right after it.
        std::cout << file << ": " << mutator.Spoil(file, bytes) << std::endl;
        WriteFile((isData ? data : spoilt) / file, bytes);
        // A fixed level is dropped for the rest of the trial, and a map that is spoilt later does
        // not bring it back.
        if (file == kSave) options.level.reset();
        if (!isData) {
            const std::vector<std::string> users = UsersOf(file, real.content);
            const std::string user = mutator.Pick(users);
            try {
                // A new library for each file, so that nothing loaded earlier hides the change. It
                // loads the file, the user that will be shown and the last user, not all of them,
                // to save time.
                Library probe({spoilt});
                probe.content.LoadAny(file);
                probe.content.LoadAny(user);
                probe.content.LoadAny(users.back());
            } catch (const ContentError& error) {
                std::cout << "refused: " << error.what() << std::endl;
                // Uncovers the real file again. Skipping the rest also keeps the refused file out
                // of the exhibits and out of `anyLoads`.
                remove(spoilt / file);
                continue;
            }
            if (options.level && user.starts_with(kMapPrefix))
                options.level = std::stoi(user.substr(kMapPrefix.size()));
            exhibits.push_back(user);
        }
        // The save and the configuration get here without a trial load; only playing shows whether
        // the game takes them.
        anyLoads = true;
    }
    // With all of them refused, the game would be playing on sound files.
    if (!anyLoads) return false;

    try {
        Play(options, exhibits, frames);
    } catch (const ContentError& error) {
        std::cout << "refused: " << error.what() << std::endl;
        return false;
    }
    return true;
}

}  // namespace Mutation
