// Watches the game from outside and keeps the record of each play, from a level's load to its end.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <atomic>
#include <optional>

namespace Playtest {

using namespace Engine;

struct PlayRecord {
    int level = 0;
    int map = 0;
    // "win", "lose" or "stuck".
    std::string result = "stuck";
    int frames = 0;
    int cuts = 0;
    int errors = 0;
    // Of every node's pose in every frame.
    uint64_t hash = 0;
    // The main thread's time in each frame, and in the one that loaded the level.
    std::vector<float> frameMs;
    float loadMs = 0;
    int drawCallsMax = 0;
    int trianglesMax = 0;
    // Where the runner was at the end: the checkpoint it was heading for and the distance it had covered.
    int checkPoint = 0;
    float distance = 0;

    float FrameMsAt(float share) const;
};

class Referee : public Object {
public:
    Referee();
    ~Referee() override;

    // Call after each frame, with the time it took. Returns the record of a play that has just ended.
    std::optional<PlayRecord> Watch(float frameMs);
    void NoteDrawing(int drawCalls, int triangles);
    // Ends the record as it stands.
    PlayRecord Close();

    bool IsPlayUnderWay() const { return underWay; }
    const PlayRecord& Record() const { return record; }

private:
    void OnLoadLevel();
    void OnWin() { record.result = "win"; }
    void OnLose() { record.result = "lose"; }
    void CountCuts();

    PlayRecord record;
    bool underWay = false;
    // The first piece of each cut counted so far.
    std::vector<Ref<Node>> countedPieces;
    std::atomic<int> errors = 0;
    Log::Sink previousSink;
};

}  // namespace Playtest
