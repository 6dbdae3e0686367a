// A red flash over the view when the runner is hit. It fades in real time, so that slow motion does not
// hold it.
#pragma once

#include "game/Prelude.h"

namespace Game {

class HitFlash : public Component {
public:
    static void Describe(Schema<HitFlash>& schema);

    void Play();
    bool IsShowing() const;

    float strength = 0.9f;
    float seconds = 0.55f;

private:
    void OnCreate() override;
};

}  // namespace Game
