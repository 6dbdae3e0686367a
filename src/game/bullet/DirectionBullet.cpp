#include "game/bullet/DirectionBullet.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"

namespace Game {

void DirectionBullet::Describe(Schema<DirectionBullet>& schema) {
    schema.Base<Bullet>()
        .Required("arrow", &DirectionBullet::arrow)
        .Field("fixedDirection", &DirectionBullet::fixedDirection)
        .Handler("Load", &DirectionBullet::Load);
}

void DirectionBullet::OnCreate() {
    Load();
    Bullet::OnCreate();
}

void DirectionBullet::Load() {
    direction = fixedDirection != ActionCode::Empty
                    ? fixedDirection
                    : static_cast<ActionCode>(World::Current().GetRandom().Range(1, kActionCodeCount));
    const Vec3 angles = arrow->LocalEuler();
    arrow->SetLocalEuler({angles.x, angles.y, GetArrowAngle(direction)});
}

}  // namespace Game
