/*
 * Each look turns the colliders into movers with swept bounds, tests the pairs in which something
 * changed, and sorts the touches by time. New touches go into two lists: one of pairs that overlap
 * now, which keeps a lasting overlap from being reported twice, and one of entries that wait until
 * they are taken. A pair is added to both before the parted ones are dropped, so a collider that
 * passes right through within one look still counts as an entry.
 */
#include "engine/physics/detail/Triggers.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine::Physics::Detail {
namespace {

// Two that overlap have parted only at this gap, so that a tremble at the edge is not a new entry.
constexpr float kPartingGap = 0.01f;

bool CanReport(const ColliderState& a, const ColliderState& b) {
    // Two pieces of scenery have the same body: none.
    return a.shape && b.shape && (a.isTrigger || b.isTrigger) && a.body != b.body;
}

}  // namespace

void Triggers::Look(std::span<ColliderState* const> colliders) {
    if (std::ranges::none_of(colliders, &ColliderState::changed)) return;
    GatherMovers(colliders);

    touches.clear();
    for (size_t i = 0; i < movers.size(); ++i) {
        if (!movers[i].state->changed) continue;
        // A pair in which both changed is tested once, from its lower index, and a mover is never
        // tested against itself. If 0 and 2 of three changed, 0 meets 1 and 2, then 2 meets only
        // 1. The lower index goes first, so that a pair compares equal from look to look.
        for (size_t j = 0; j < movers.size(); ++j) {
            if (!Intersect(sweptBounds[i], sweptBounds[j])) continue;
            const bool testedAlready = j <= i && movers[j].state->changed;
            if (!testedAlready) Test(movers[std::min(i, j)], movers[std::max(i, j)]);
        }
    }

    // The sort is stable, so touches at the same time keep the order of the colliders.
    std::ranges::stable_sort(touches, {}, &Touch::time);
    for (const Touch& touch : touches) {
        overlapping.push_back(touch.pair);
        if (std::ranges::find(entered, touch.pair) == entered.end()) entered.push_back(touch.pair);
    }
    std::erase_if(overlapping, [](const Pair& pair) {
        if (!pair.first->changed && !pair.second->changed) return false;
        // CanReport comes first because a collider may have lost its shape since the pair was
        // made.
        return !CanReport(*pair.first, *pair.second) ||
               Distance(pair.first->Placed(), pair.second->Placed(), kPartingGap) >= kPartingGap;
    });
    for (ColliderState* collider : colliders) collider->changed = false;
}

std::vector<Triggers::Entry> Triggers::TakeEntries() {
    std::vector<Entry> entries;
    for (const Pair& pair : entered) entries.push_back({&pair.first->collider, &pair.second->collider});
    entered.clear();
    return entries;
}

void Triggers::Forget(const ColliderState& collider) {
    const auto involvesIt = [&](const Pair& pair) {
        return pair.first == &collider || pair.second == &collider;
    };
    // Both lists hold plain pointers to the state; the other lists are rebuilt before they are
    // next read.
    std::erase_if(overlapping, involvesIt);
    std::erase_if(entered, involvesIt);
}

void Triggers::GatherMovers(std::span<ColliderState* const> colliders) {
    movers.clear();
    sweptBounds.clear();
    for (ColliderState* state : colliders) {
        // The old start is taken out even when there is no shape, so a collider that gets its
        // shape back counts as just appeared.
        const std::optional<Pose> start = std::exchange(state->sweepStart, std::nullopt);
        if (!state->shape) continue;
        state->sweepStart = state->pose;
        const bool travelled =
            start && glm::distance(start->position, state->pose.position) <= kTeleportDistance;
        const Shape& shape = *state->shape;
        const MovingShape motion{shape.bullet.get(), shape.offset, travelled ? *start : state->pose,
                                 state->pose, shape.reach};
        movers.push_back({state, travelled, motion});
        sweptBounds.push_back(motion.from == motion.to ? state->bounds : motion.SweptBounds());
    }
}

void Triggers::Test(const Mover& first, const Mover& second) {
    const Pair pair{first.state, second.state};
    if (!CanReport(*pair.first, *pair.second) || std::ranges::find(overlapping, pair) != overlapping.end())
        return;
    if (first.travelled && second.travelled) {
        if (const auto time = FirstTouch(first.motion, second.motion)) touches.push_back({pair, *time});
    } else if (Distance(pair.first->Placed(), pair.second->Placed(), kPartingGap) == 0) {
        // One of them was not there while the other moved.
        touches.push_back({pair, 1});
    }
}

}  // namespace Engine::Physics::Detail
