#include "game/ui/Sign.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/character/Character.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "game/ui/GameLayer.h"

namespace Game {

namespace {

// The words fade over this share of the screen's phone width as they come near the display's widgets.
constexpr float kFadeShare = 0.06f;

// How far apart two rectangles are, in pixels; 0 when they touch.
float GapBetween(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(apart);
}

}  // namespace

void Sign::Describe(Schema<Sign>& schema) {
    schema.Field("handText", &Sign::handText);
}

void Sign::OnCreate() {
    if (const TextMesh* words = GetNode().Get<TextMesh>()) bladeText = words->text;
}

std::optional<Rect> Sign::ScreenRect() const {
    const Camera* camera = Player().camera.Get();
    TextMesh* words = GetNode().Get<TextMesh>();
    if (!camera || !words) return std::nullopt;
    const Vec3 centre = GetNode().Position();
    const Vec3 seen = camera->WorldToScreenPoint(centre);
    if (seen.z <= camera->nearClip) return std::nullopt;
    // The words face the camera, at the depth of their centre.
    const float pixelsPerUnit = camera->PixelsPerUnitAt(centre);
    const Vec2 half = words->HalfSize() * Vec2(GetNode().WorldScale()) * pixelsPerUnit;
    return Rect{Vec2(seen) - half, Vec2(seen) + half};
}

float Sign::ClearanceShare() const {
    const std::optional<Rect> rect = ScreenRect();
    if (!rect) return 0;
    float gap = kInfinity;
    for (const GameLayer::Area& area : GameManager::Inst->gameLayer->ShownAreas()) {
        gap = std::min(gap, GapBetween(*rect, area.rect));
    }
    return Clamp01(gap / (kFadeShare * World::Current().GetScreen().PhoneWidth()));
}

void Sign::OnLateUpdate() {
    TextMesh* words = GetNode().Get<TextMesh>();
    if (!words || !GameManager::Inst || !GameManager::Inst->gameLayer || !PlayZone::Inst) return;
    words->text = Player().HoldsHands() ? handText : bladeText;
    // Before the run the start cue speaks, also while it waits out the camera's introduction.
    const bool keepsQuiet = words->text.empty() || GameManager::Inst->state != GameState::Playing ||
                            GameManager::Inst->gameLayer->IsInstructing();
    shown = keepsQuiet ? 0 : ClearanceShare();
    words->OwnMaterial()->properties.SetColor("_Color", Color{1, 1, 1, shown});
}

}  // namespace Game
