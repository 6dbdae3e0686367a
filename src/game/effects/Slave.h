// The hub of the one-shot effects and of slow motion, with a few helpers that the whole game shares.
#pragma once

#include "game/Prelude.h"
#include "game/blade/ActionCode.h"

namespace Game {

enum class UILayer { Game, Setting, Shop, End, NewSkin };

class Slave : public Component {
public:
    // As a duration, only stops the slow motion under way and leaves the time scale as it is.
    static constexpr float kStopOnly = -1;

    static void Describe(Schema<Slave>& schema);

    // Eases the time scale to `ratio` over `smoothTime` of real time, holds it for `duration` of game
    // time and sets it to 1. It replaces a slow motion under way, whose `onEnd` is then never called.
    void SlowMotion(float ratio, float duration, float smoothTime = 0, std::function<void()> onEnd = {});
    // Back to normal speed, whoever slowed it.
    void CancelSlowMotion();

    Node& PlayDeathFX(const Vec3& position) { return PlayPooled(deathFX, position); }
    Node& PlayBloodFX(const Vec3& position) { return PlayPooled(bloodExplosionFX, position); }
    Node& PlayExplosionFX(const Vec3& position) { return PlayFresh(explosionFX, position, nullptr); }
    Node& PlayChestExplosionFX(const Vec3& position) {
        return PlayFresh(chestExplosionFX, position, nullptr);
    }
    Node& PlayTargetHitFX(const Vec3& position) { return PlayFresh(targetHitFx, position, nullptr); }
    Node& PlayTransferFX(const Vec3& position, Node* parent = nullptr) {
        return PlayFresh(transferFX, position, parent);
    }
    Node& PlayHandHitFX(const Vec3& position, Node* parent = nullptr) {
        return PlayFresh(handHitFX, position, parent);
    }

    // Ignores a state that the animator lacks and, unless forced, one that it is in or heading for.
    static void CrossFadeAnimation(Animator& animator, std::string_view stateName, float transitionTime,
                                   bool forceFade = false);
    // Pops a group in. Without a group nothing happens, not even `onDone`.
    static void ShowPopupAnim(Node* showGroup, std::function<void()> onDone = {});
    // -1 for an empty collection.
    static int GetRandomIndex(std::ptrdiff_t length);
    // Throws for `Empty`.
    static std::string_view GetActionName(ActionCode code);
    static ActionCode GetActionCode(std::string_view name);
    static std::string_view GetLayerName(UILayer layer);
    static void DestroyAllChild(const Node& parent);

    static inline Ref<Slave> Inst;

    std::shared_ptr<Prefab> deathFX, bloodExplosionFX;
    std::shared_ptr<Prefab> explosionFX, chestExplosionFX, targetHitFx, transferFX, handHitFX;

private:
    void OnCreate() override { Inst = this; }

    Routine StopSlowMotion(float ratio, float duration, float smoothTime, std::function<void()> onEnd);
    Node& PlayPooled(const std::shared_ptr<Prefab>& effect, const Vec3& position);
    Node& PlayFresh(const std::shared_ptr<Prefab>& effect, const Vec3& position, Node* parent);

    RoutineHandle slowMotion;
};

}  // namespace Game
