/*
 * Gathers one record per play from events, log lines and a look at the scene after each frame. The
 * load event starts a fresh record, a win or lose event only sets its result, and the next `Watch`
 * takes in that frame before it closes the record and hands it over. Errors are counted by a log
 * sink that stays in place for the referee's lifetime.
 */
#include "playtest/Referee.h"

#include "engine/scene/World.h"
#include "game/character/Character.h"
#include "game/flow/EventCenter.h"
#include "game/flow/UserData.h"
#include "game/level/ActionController.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayZone.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace Playtest {

using namespace Game;

namespace {

constexpr uint64_t kHashPrime = 0x100000001b3;

// Works on the exact bits, so even the smallest drift changes the hash. The rotation brings high
// bits down, since multiplying carries differences only upwards.
void Mix(uint64_t& hash, const Vec4& numbers) {
    for (int i = 0; i < 4; ++i)
        hash = std::rotl((hash ^ std::bit_cast<uint32_t>(numbers[i])) * kHashPrime, 29);
}

void MixPoses(uint64_t& hash) {
    World::Current().Root().ForEachInTree([&](const Node& node) {
        const Quat& rotation = node.LocalRotation();
        Mix(hash, {node.LocalPosition(), 1});
        Mix(hash, {rotation.x, rotation.y, rotation.z, rotation.w});
        Mix(hash, {node.LocalScale(), 1});
    });
}

}  // namespace

// `share` must lie between 0 and 1, and the rank is rounded down: 0.5 of 10 frames gives index 4,
// the fifth fastest.
float PlayRecord::FrameMsAt(float share) const {
    if (frameMs.empty()) return 0;
    std::vector<float> sorted = frameMs;
    std::ranges::sort(sorted);
    return sorted[static_cast<size_t>(share * static_cast<float>(sorted.size() - 1))];
}

Referee::Referee() {
    previousSink = Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ++errors;
        if (previousSink) {
            previousSink(level, line);
        } else if (level == Log::Level::Error) {
            fmt::print(stderr, "error: {}\n", line);
        }
    });
    EventCenter::RegisterEvent<&Referee::OnLoadLevel>(EventName::LoadLevel, *this);
    EventCenter::RegisterEvent<&Referee::OnWin>(EventName::WinLevel, *this);
    EventCenter::RegisterEvent<&Referee::OnLose>(EventName::LoseLevel, *this);
}

Referee::~Referee() {
    // The sink holds `this`, so it must not outlast the referee.
    Log::Redirect(previousSink);
}

void Referee::OnLoadLevel() {
    underWay = true;
    countedPieces.clear();
    record = {};
    record.level = UserData::Instance().level;
    record.map = LevelManager::Inst->GetMapIdx(record.level);
}

std::optional<PlayRecord> Referee::Watch(float frameMs) {
    if (PlayZone::Inst && UserData::Instance().coin < 0) Log::Error("the balance is negative");
    if (!underWay || !PlayZone::Inst) return {};
    if (record.frames++ == 0) {
        record.loadMs = frameMs;
    } else {
        record.frameMs.push_back(frameMs);
    }
    MixPoses(record.hash);
    CountCuts();
    record.checkPoint = Player().actionController->checkPointIdx;
    record.distance = Player().actionController->currentDistance;
    // "stuck" also stands for a play not yet decided.
    if (record.result == "stuck") return {};
    return Close();
}

void Referee::CountCuts() {
    for (Node* piece : PlayZone::Inst->meshPool->Children()) {
        // A piece can stay in the pool for many frames, so those already counted are passed over.
        if (!piece->name.starts_with("(0/") || std::ranges::count(countedPieces, piece, &Ref<Node>::Get))
            continue;
        countedPieces.emplace_back(piece);
        ++record.cuts;
    }
}

void Referee::NoteDrawing(int drawCalls, int triangles) {
    record.drawCallsMax = std::max(record.drawCallsMax, drawCalls);
    record.trianglesMax = std::max(record.trianglesMax, triangles);
}

PlayRecord Referee::Close() {
    underWay = false;
    // Errors logged between plays are still in the counter, and go to the next record closed.
    record.errors = errors.exchange(0);
    return std::exchange(record, {});
}

}  // namespace Playtest
