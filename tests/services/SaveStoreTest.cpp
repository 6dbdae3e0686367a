/*
 * Tests that FileSaveStore keeps a player's values through restarts, wrong types, damaged files, a
 * full disk and a killed process. Most tests write save.json directly or through one store, then
 * open another store on the same folder, which must rely on what is on disk. LogCapture counts the
 * warnings and errors that go with each problem. The mutation and kill tests draw from seeded
 * generators, though the moment of a kill still depends on the machine.
 */
#include "services/save/FileSaveStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace Services {
namespace {

class SaveFile : public testing::Test {
protected:
    FileSaveStore Open() const { return FileSaveStore(folder.Path()); }

    Testing::TempFolder folder;
    Testing::LogCapture log;
};

// While it lives, the disk is full for any file that would grow past `bytes`.
class FullDisk {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error; by default the signal
    // would end the test program.
    explicit FullDisk(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Lowers only the soft limit. The hard one stays, since an unprivileged process could not
        // raise it again in the destructor.
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

TEST_F(SaveFile, EveryKindOfValueSurvivesARestart) {
    const std::map<int, Value> blades{{0, Value::Map{{"unlocked", true}}},
                                      {11, Value::Map{{"unlocked", false}}}};
    const std::vector<bool> flags{true, false};
    const std::string text = "line\n\"quoted\" é";
    FileSaveStore store(folder.Path() / "not/yet/made");
    // The two extremes need the full signed and unsigned 64-bit ranges, and a detour through
    // double would round UINT64_MAX.
    EXPECT_TRUE(store.SetAll({{"on", true}, {"low", INT64_MIN}, {"high", UINT64_MAX}, {"text", text}}));
    store.Set("tenth", 0.1f);
    store.Set("third", 1.0 / 3);
    store.Set("blades", blades);
    store.Set("flags", flags);

    // Opened while the first store is still alive, so the values must have reached the disk when
    // they were set, not when the store closed.
    const FileSaveStore restarted(folder.Path() / "not/yet/made");
    EXPECT_TRUE(restarted.Get("on", false));
    EXPECT_EQ(restarted.Get<std::int64_t>("low", 0), INT64_MIN);
    EXPECT_EQ(restarted.Get<std::uint64_t>("high", 0), UINT64_MAX);
    EXPECT_EQ(restarted.Get<std::string>("text", ""), text);
    EXPECT_EQ(restarted.Get("tenth", 0.0f), 0.1f);
    EXPECT_EQ(restarted.Get("third", 0.0), 1.0 / 3);
    EXPECT_EQ(restarted.Get("blades", std::map<int, Value>()), blades);
    EXPECT_EQ(restarted.Get("flags", std::vector<bool>()), flags);
    EXPECT_EQ(restarted.Get("absent", 7), 7);
    EXPECT_TRUE(log.TakeWarnings().empty());
}

TEST_F(SaveFile, AValueOfTheWrongTypeReadsAsItsDefaultWithAWarning) {
    // The last two are one above and one below the range of a 32-bit int. The others have the
    // wrong type, and 2.5 must not be cut to 2. In each case "level" beside it stays readable.
    for (const std::string stored :
         {"\"5\"", "true", "null", "2.5", "[5]", "{}", "2147483648", "-2147483649"}) {
        folder.Write("save.json", "{\"coin\": " + stored + ", \"level\": 4}");
        const FileSaveStore store = Open();
        EXPECT_EQ(store.Get("coin", 9), 9) << stored;
        EXPECT_EQ(store.Get("level", 1), 4) << stored;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << stored;
    }
    // One bad entry rejects the whole container: "1x" is not entirely a number, and "2" is text.
    // 1e300 is a valid double but too large for a float. That makes one warning for each of the
    // three.
    folder.Write("save.json", R"({"map": {"1x": 1}, "list": [1, "2"], "huge": 1e300})");
    EXPECT_TRUE(Open().Get("map", std::map<int, int>()).empty());
    EXPECT_TRUE(Open().Get("list", std::vector<int>()).empty());
    EXPECT_EQ(Open().Get("huge", 1.0f), 1.0f);
    EXPECT_EQ(log.TakeWarnings().size(), 3u);
}

TEST_F(SaveFile, UnknownKeysAreKept) {
    folder.Write("save.json", R"({"future": {"a": [1, null, 2.5]}, "coin": 1})");
    Open().Set("coin", 2);
    EXPECT_EQ(Open().Get("future", Value()), Value(Value::Map{{"a", Value::List{1, Value(), 2.5}}}));
    EXPECT_EQ(Open().Get("coin", 0), 2);
}

TEST_F(SaveFile, AnUnreadableSaveIsSetAsideAndNeverOverwritten) {
    // Properly closed JSON, but nested 100000 deep, which could exhaust the stack of a parser that
    // recurses without a bound.
    const std::string endless = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::vector<std::string> damaged{"", "{\"coin\": 5", "[1]", "{} {}", std::string(9, '\0'), endless};
    for (const std::string& text : damaged) {
        folder.Write("save.json", text);
        FileSaveStore store = Open();
        EXPECT_EQ(log.TakeWarnings().size(), 1u);
        EXPECT_EQ(store.Get("coin", 0), 0);
        // Writes a new save.json, which must leave the file set aside untouched.
        EXPECT_TRUE(store.Set("coin", 1));
    }
    // The number in the name goes up with each damaged file, so the first is -1 and the sixth is
    // -6, each with its exact bytes.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(folder.Read("save.json.unreadable-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(SaveFile, AMutatedSaveIsEitherReadOrSetAsideWhole) {
    Open().SetAll({{"coin", 1200}, {"name", "ace"}, {"blades", Value::Map{{"3", Value::Map{{"on", true}}}}}});
    const std::string original = folder.Read("save.json");
    std::mt19937 random(1);
    int setAside = 0;
    constexpr int kRounds = 1000;
    for (int round = 0; round < kRounds; ++round) {
        std::string text = original;
        const std::size_t at = random() % text.size();
        // By turns changes one byte, removes up to four, or inserts up to three copied from
        // elsewhere in the save. Some results are still valid JSON, such as a changed digit in
        // 1200.
        switch (round % 3) {
            case 0: text[at] = static_cast<char>(random()); break;
            case 1: text.erase(at, 1 + random() % 4); break;
            default: text.insert(at, original.substr(random() % original.size(), 3));
        }
        folder.Write("save.json", text);
        const FileSaveStore store = Open();
        store.Get("coin", 0);
        store.Get("blades", std::map<int, Value>());

        const bool kept = std::filesystem::exists(folder.Path() / "save.json");
        // Reading may not alter the file: the bytes are the same whether it stayed in place or was
        // set aside.
        ASSERT_EQ(folder.Read(kept ? "save.json" : "save.json.unreadable-1"), text);
        // Removing the file keeps the next one at -1. `remove` returns true only if there was a
        // file, so this also counts the rounds that set one aside.
        setAside += std::filesystem::remove(folder.Path() / "save.json.unreadable-1");
    }
    // Both outcomes have to occur, or the loop would have tested just one of them.
    EXPECT_GT(setAside, 0);
    EXPECT_LT(setAside, kRounds);
}

TEST_F(SaveFile, AFullDiskKeepsTheOldSaveAndTheNextWriteCatchesUp) {
    FileSaveStore store = Open();
    store.SetAll({{"coin", 1}, {"level", 1}});
    const std::string before = folder.Read("save.json");
    // The new save is as long as the old, since only single digits change, so any room below that
    // length cuts the write short. Each length from 0 up is tried, giving one error for each.
    for (rlim_t room = 0; room < before.size(); ++room) {
        const FullDisk full(room);
        EXPECT_FALSE(store.SetAll({{"coin", 2}, {"level", 2}}));
        EXPECT_EQ(folder.Read("save.json"), before);
    }
    EXPECT_EQ(log.TakeErrors().size(), before.size());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.json.tmp"));
    EXPECT_EQ(store.Get("coin", 0), 2);

    // Memory already holds 2, but the disk does not. Setting the same value must still write, and
    // must bring "level" along.
    EXPECT_TRUE(store.Set("coin", 2));
    EXPECT_EQ(Open().Get("level", 0), 2);
}

TEST_F(SaveFile, AKillAtAnyMomentLeavesOneWholeSave) {
    const auto entries = [](int n) {
        // "first" and "last" carry the same number, and the padding runs from 4000 to 10000
        // characters with n % 7, so a mix of two saves or a cut one would show.
        return Value::Map{{"first", n}, {"padding", std::string(4000 + n % 7 * 1000, 'x')}, {"last", n}};
    };
    Open().SetAll(entries(0));
    std::mt19937 random(2);
    int latest = 0;
    for (int kills = 0; kills < 300; ++kills) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileSaveStore store = Open();
            // The first round lets one save finish, so that the test cannot pass on the initial file alone.
            if (kills == 0) store.SetAll(entries(1));
            close(started[1]);
            // The child never leaves this loop, so it cannot go on to run the rest of the test as
            // a second copy.
            for (int n = latest + 1;; ++n) store.SetAll(entries(n));
        }
        close(started[1]);
        char none;
        // Waits for the child to be ready: read returns 0 when the last write end is closed. The
        // parent has to close its own copy first, or this would wait for ever.
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened, or it could still be writing.
        waitpid(child, nullptr, 0);

        const FileSaveStore store = Open();
        // A save may be newer than the last one seen, never older. The next child counts on from
        // it.
        ASSERT_GE(store.Get("first", -1), latest);
        latest = store.Get("first", -1);
        for (const auto& [key, value] : entries(latest)) ASSERT_EQ(store.Get(key, Value()), value) << key;
    }
    EXPECT_GT(latest, 0);
    EXPECT_TRUE(log.TakeWarnings().empty());
}

}  // namespace
}  // namespace Services
