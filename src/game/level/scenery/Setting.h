// The look of a place, which maps share: its sky, light and fog, its track, and what grows beside it.
// The files are in content/config/settings.
#pragma once

#include "game/level/scenery/Style.h"

namespace Engine {
class Material;
}

namespace Game {

class Setting : public Engine::Asset, public Landscape::Style {
public:
    // As on an `Environment`.
    struct Light {
        // +Z is the way from the start of the route to its end.
        Engine::Vec3 toSun{};
        Engine::Color sun;
        Engine::Color above;
        Engine::Color below;

        static void Describe(Engine::Schema<Light>& schema);
    };

    struct Fog {
        // Also the colour of the horizon.
        Engine::Color color;
        Landscape::Interval distance{14, 90};
        // The height fog is full at the first and gone at the second, both measured from the sea.
        Landscape::Interval height{-4, 3};

        static void Describe(Engine::Schema<Fog>& schema);
    };

    static void Describe(Engine::Schema<Setting>& schema);

    // The colour straight overhead.
    Engine::Color sky;
    Light light;
    Fog fog;
    std::shared_ptr<Engine::Material> sea;
};

}  // namespace Game
