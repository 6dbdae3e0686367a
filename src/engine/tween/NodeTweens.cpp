/*
 * Builds the ready-made tweens for nodes out of Make and Value. Each reads the node's pose only
 * when its delay has ended, so it starts from wherever the node is by then. Shakes also draw their
 * random path at that moment, and then only interpolate along it.
 */
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Engine::Tweens {
namespace {

constexpr int kMostSwings = 1000;

using Setter = void (Transform::*)(const Vec3&);

// The lambdas hold the node by reference. That works because the node is also the target, and a
// tween shows nothing once its target is gone.
template <class Getter>
Tween Change(Node& node, Getter get, Setter set, const Vec3& to, float seconds) {
    return Value(
        node, [&node, get] { return (node.*get)(); }, [&node, set](const Vec3& value) { (node.*set)(value); },
        to, seconds);
}

// Adds a signed turn to the start angles instead of blending towards `to`: from 350 to 10 degrees
// it turns by 20 and ends at 370, the same pose.
Tween Turn(Node& node, Vec3 (Transform::*get)() const, Setter set, const Vec3& to, float seconds) {
    return Make(node, seconds, [&node, get, set, to]() -> Apply {
        const Vec3 from = (node.*get)();
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        return [&node, set, from, turn](float t) { (node.*set)(from + turn * t); };
    });
}

// The turning points of a shake, from rest to rest.
std::vector<Vec3> ShakeOffsets(const Shake& shake) {
    Random& random = World::Current().GetRandom();
    const int swings = std::clamp(shake.swings, 1, kMostSwings);
    std::vector<Vec3> offsets{Vec3(0)};
    Vec3 direction = random.OnUnitSphere();
    for (int swing = 0; swing < swings; ++swing) {
        // With 10 swings the factors run 1, 0.9, down to 0.1, and the final offset of zero brings
        // the node to rest.
        const float fade = static_cast<float>(swings - swing) / static_cast<float>(swings);
        offsets.push_back(direction * shake.strength * fade);
        const float stray = random.Range(-shake.randomness, shake.randomness);
        // Back the other way, tilted by at most `randomness` degrees about a random axis.
        direction = AngleAxis(stray, random.OnUnitSphere()) * -direction;
    }
    offsets.emplace_back(0);
    return offsets;
}

// Ten swings make 12 offsets and 11 stretches, so `t` = 0.5 is place 5.5, midway between offsets 5
// and 6. Capping the index lets `t` = 1 finish the last stretch instead of reading past the end.
Vec3 OffsetAt(const std::vector<Vec3>& offsets, float t) {
    const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    return Lerp(offsets[index], offsets[index + 1],
                Eased(Ease::InOutSine, place - static_cast<float>(index)));
}

}  // namespace

Tween Move(Node& node, const Vec3& to, float seconds) {
    return Change(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(Node& node, const Vec3& to, float seconds) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Scale(Node& node, const Vec3& to, float seconds) {
    return Change(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Rotate(Node& node, const Vec3& toEuler, float seconds) {
    return Turn(node, &Node::Euler, &Node::SetEuler, toEuler, seconds);
}

Tween LocalRotate(Node& node, const Vec3& toEuler, float seconds) {
    return Turn(node, &Node::LocalEuler, &Node::SetLocalEuler, toEuler, seconds);
}

Tween ShakePosition(Node& node, float seconds, const Shake& shake) {
    const auto begin = [&node, shake]() -> Apply {
        return [&node, rest = node.LocalPosition(), offsets = ShakeOffsets(shake)](float t) {
            node.SetLocalPosition(rest + OffsetAt(offsets, t));
        };
    };
    // OffsetAt already eases each swing. The default OutQuad on top would crowd the swings into
    // the beginning.
    return Make(node, seconds, begin).SetEase(Ease::Linear);
}

Tween ShakeRotation(Node& node, float seconds, const Shake& shake) {
    const auto begin = [&node, shake]() -> Apply {
        return [&node, rest = node.LocalRotation(), offsets = ShakeOffsets(shake)](float t) {
            // Multiplied on the right, so that the swings are about the node's own axes at rest.
            node.SetLocalRotation(rest * FromEuler(OffsetAt(offsets, t)));
        };
    };
    return Make(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace Engine::Tweens
