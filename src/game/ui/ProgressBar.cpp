/*
 * Sets the slider and writes the same value as a percentage.
 */
#include "game/ui/ProgressBar.h"

#include "engine/content/Schema.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace Game {

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Required("percentText", &ProgressBar::percentText).Handler("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::SetValue(float value) {
    GetNode().Require<Slider>().SetValue(value);
    // Up to six significant digits without trailing zeros: 0.5 gives "50%" and 0.125 gives
    // "12.5%".
    percentText->text = fmt::format("{:g}%", value * 100);
}

}  // namespace Game
