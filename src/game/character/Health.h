// The hit points of the character or of an enemy. Its owner hears of blows and death through the two
// callbacks.
#pragma once

#include "game/Prelude.h"

namespace Game {

class Health : public Component {
public:
    static void Describe(Schema<Health>& schema);

    // Calls `OnDeath` whenever it leaves the value at 0, also when it was 0 already.
    void SetValue(float v);
    void UpdateValue(float valueUpdate) { SetValue(value + valueUpdate); }
    void TakeDame(float amount);

    float value = 100;
    Ref<Node> bloodFxPosition;
    Ref<TextMesh> textHP;
    std::function<void()> OnDeath;
    // After every blow, the killing one included.
    std::function<void()> OnTakeDame;

private:
    void OnCreate() override { SetValue(value); }
};

// Health bars have one mark for each hundred points or part of a hundred.
constexpr bool FillsMark(float hitPoints, int mark) {
    return hitPoints / 100 > static_cast<float>(mark);
}

}  // namespace Game
