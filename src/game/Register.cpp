/*
 * Hands the registry the game's component types, in groups that largely follow the folders of
 * their headers. The calls share nothing but the registry and read no game state.
 */
#include "game/Register.h"

#include "engine/content/Registry.h"
#include "game/blade/BladeTrail.h"
#include "game/blade/BladeTrailController.h"
#include "game/blade/ClearOfCamera.h"
#include "game/blade/DrawBehaviour.h"
#include "game/blade/DynamicSlasher.h"
#include "game/blade/HitboxTrigger.h"
#include "game/blade/LightHandler.h"
#include "game/blade/LightView.h"
#include "game/blade/SlashBehaviour.h"
#include "game/blade/Sword.h"
#include "game/blade/SwordController.h"
#include "game/blade/SwordPhysicController.h"
#include "game/bullet/Bullet.h"
#include "game/bullet/DirectionBullet.h"
#include "game/bullet/ParabolBullet.h"
#include "game/bullet/ReverseBullet.h"
#include "game/bullet/Shuriken.h"
#include "game/bullet/SplineBullet.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShake.h"
#include "game/camera/CutScene.h"
#include "game/camera/FirstPersonView.h"
#include "game/camera/SmoothLookAt.h"
#include "game/character/Character.h"
#include "game/character/CharacterDash.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterMovement.h"
#include "game/character/CharacterSwing.h"
#include "game/character/HandAttack.h"
#include "game/character/HandEvent.h"
#include "game/character/HandTriggerEvent.h"
#include "game/character/Health.h"
#include "game/character/HitReaction.h"
#include "game/character/PointAt.h"
#include "game/character/Rope.h"
#include "game/character/SplinePathMove.h"
#include "game/character/ThrowBehaviour.h"
#include "game/dev/DevOnly.h"
#include "game/dev/ToggleBackGroundBtnFunction.h"
#include "game/dev/removeBackGroundHandler.h"
#include "game/effects/CameraDepth.h"
#include "game/effects/FogGlobalModifier.h"
#include "game/effects/ObjectPool.h"
#include "game/effects/ParticleToPool.h"
#include "game/effects/Slave.h"
#include "game/enemy/BoredAnimation.h"
#include "game/enemy/CollisionEvent.h"
#include "game/enemy/DoubleBulletAttack.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyMoveAttack.h"
#include "game/enemy/EnemyRagdoll.h"
#include "game/enemy/HealthBar.h"
#include "game/enemy/MeleeAttack.h"
#include "game/enemy/RandomAnimation.h"
#include "game/enemy/RandomMaterial.h"
#include "game/enemy/RangeAttack.h"
#include "game/enemy/RotateToPlayer.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/SlowAttack.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/ShopBlade.h"
#include "game/level/ActionController.h"
#include "game/level/CheckPoint.h"
#include "game/level/HookObject.h"
#include "game/level/LevelManager.h"
#include "game/level/Map.h"
#include "game/level/OnRoute.h"
#include "game/level/PlayZone.h"
#include "game/level/SwingCheckPoint.h"
#include "game/level/scenery/Platform.h"
#include "game/level/scenery/Scenery.h"
#include "game/level/scenery/Setting.h"
#include "game/obstacle/Bomb.h"
#include "game/obstacle/Chest.h"
#include "game/obstacle/Door.h"
#include "game/obstacle/Explosion.h"
#include "game/obstacle/SwordGift.h"
#include "game/obstacle/TapTutorial.h"
#include "game/obstacle/TutorialTrigger.h"
#include "game/sound/BladeSwish.h"
#include "game/sound/GeneralSoundPlay.h"
#include "game/sound/MainSoundPlay.h"
#include "game/sound/PlaySoundOnEnable.h"
#include "game/sound/SoundManager.h"
#include "game/tracking/AnalyticsLogClick.h"
#include "game/tracking/TrackingDesign.h"
#include "game/tracking/TrackingProgression.h"
#include "game/tracking/TrackingResource.h"
#include "game/tracking/TrackingRevenue.h"
#include "game/ui/AdsSpinner.h"
#include "game/ui/BossAlert.h"
#include "game/ui/ChatTextEffect.h"
#include "game/ui/DetectInput.h"
#include "game/ui/EndLayer.h"
#include "game/ui/GameLayer.h"
#include "game/ui/HitFlash.h"
#include "game/ui/HitTargetFX.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/MapProgress.h"
#include "game/ui/NewSkinLayer.h"
#include "game/ui/NotifyLayer.h"
#include "game/ui/PowerUpLayer.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RateLayer.h"
#include "game/ui/ScreenMarker.h"
#include "game/ui/SettingLayer.h"
#include "game/ui/ShopElement.h"
#include "game/ui/ShopLayer.h"
#include "game/ui/Sign.h"
#include "game/ui/SmoothPath.h"
#include "game/ui/TutorialOverlay.h"
#include "game/ui/UnlockBladeProgress.h"
#include "services/gesture/TemplateRecognizer.h"

namespace Game {

// The types are template arguments, so a new component needs two things here: a header that
// declares it among the includes, and a place in one of these lists.
void RegisterGame(Registry& registry) {
    // The blade folder's types except DrawBehaviour and SlashBehaviour, which are in the next
    // call.
    registry.Add<BladeTrail, BladeTrailController, ClearOfCamera, DynamicSlasher, HitboxTrigger, LightHandler,
                 LightView, Sword, SwordController, SwordPhysicController>();
    // Gathered from three folders: two types from blade, SmoothPath from ui, and
    // TemplateRecognizer from the gesture service. The last belongs to another namespace, which
    // the game's using-directive for Engine doesn't open, hence its qualifier.
    registry.Add<DrawBehaviour, SlashBehaviour, SmoothPath, Services::TemplateRecognizer>();
    registry.Add<Bullet, DirectionBullet, ParabolBullet, ReverseBullet, Shuriken, SplineBullet>();
    registry.Add<CameraController, CameraShake, CutScene, FirstPersonView, SmoothLookAt>();
    registry.Add<Character, CharacterDash, CharacterJump, CharacterMovement, CharacterSwing, HandAttack,
                 HandEvent, HandTriggerEvent, Health, HitReaction, PointAt, Rope, SplinePathMove,
                 ThrowBehaviour>();
    registry.Add<CameraDepth, FogGlobalModifier, ObjectPool, ParticleToPool, Slave>();
    // This call and the next share the enemy folder: nine types here and five there. Look in both
    // before adding one.
    registry.Add<DoubleBulletAttack, Enemy, EnemyMoveAttack, HealthBar, MeleeAttack, RangeAttack,
                 RotateToPlayer, RunAway, SlowAttack>();
    registry.Add<BoredAnimation, CollisionEvent, EnemyRagdoll, RandomAnimation, RandomMaterial>();
    // LoadingScene has its header in the same flow folder, but is listed with the layers further
    // down.
    registry.Add<GameManager, ShopBlade>();
    registry.Add<ActionController, CheckPoint, HookObject, LevelManager, Map, OnRoute, PlayZone,
                 SwingCheckPoint>();
    // Setting comes from the scenery folder and is a different type from SettingLayer, which is
    // registered with the layers.
    registry.Add<Platform, Scenery, Setting>();
    // SoundCue and SoundPlay have no include under their own names above. They arrive through
    // another header, so removing a sound include that looks unused can break this line.
    registry.Add<BladeSwish, GeneralSoundPlay, MainSoundPlay, PlaySoundOnEnable, SoundCue, SoundManager,
                 SoundPlay>();
    // The obstacle folder also holds two of the tutorial types; TutorialOverlay is a ui type and
    // is in the next call.
    registry.Add<Bomb, Chest, Door, Explosion, SwordGift, TapTutorial, TutorialTrigger>();
    // The ui folder is spread over this call, the next one and, for SmoothPath, the second call
    // from the top. The progress displays are divided too: UnlockBladeProgress is in the next
    // call, the others are here.
    registry.Add<BossAlert, ChatTextEffect, DetectInput, GameLayer, HitFlash, HitTargetFX, LevelProgress,
                 MapProgress, ProgressBar, ScreenMarker, Sign, TutorialOverlay>();
    // AdsSpinner sits in a nested namespace and needs its qualifier, unlike its neighbours.
    registry.Add<LoadingScene, EndLayer, NewSkinLayer, NotifyLayer, PowerUpLayer, RateLayer, SettingLayer,
                 ShopLayer, ShopElement, Ui::AdsSpinner, UnlockBladeProgress>();
    registry.Add<AnalyticsLogClick, TrackingDesign, TrackingProgression, TrackingResource, TrackingRevenue>();
    // No condition surrounds this call, so the types of the dev folder are registered whenever the
    // rest are. The lower-case first letter of removeBackGroundHandler is part of the type's name
    // and has to match its declaration.
    registry.Add<DevOnly, ToggleBackGroundBtnFunction, removeBackGroundHandler>();
}

}  // namespace Game
