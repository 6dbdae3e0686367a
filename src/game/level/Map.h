// The root of a level's template: its route and its enemies. A map whose route cannot be run is refused
// when it is loaded.
#pragma once

#include "game/level/CheckPoint.h"

namespace Game {

enum class MapType { Normal, Boss };
constexpr const char* EnumNames(MapType) {
    return "Normal Boss";
}

// The way to one checkpoint, in world space. Only a spline has more than its two ends; the arc of a
// jump or a swing is not included.
struct Leg {
    CheckPointType type = CheckPointType::Move;
    std::vector<Vec3> points;

    float Length() const;
    // The point so far along, and the direction of travel there. Beyond either end it runs straight on.
    Ray At(float distance) const;
};

class Map : public Component {
public:
    static void Describe(Schema<Map>& schema);

    // One for each checkpoint, in order.
    std::vector<Leg> Legs() const;

    MapType type = MapType::Normal;
    // Its children are the route.
    Ref<Node> checkPoint;
    // Its children are the enemies. On a boss map the last is the boss.
    Ref<Node> listEnemy;
    // Its children are the props; none on a map without any.
    Ref<Node> listProp;

private:
    void OnCreate() override;
    std::string FindProblem() const;
};

}  // namespace Game
