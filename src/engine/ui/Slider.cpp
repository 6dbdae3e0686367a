/*
 * Turns a finger's place along a track into a value, and a value into the look of a fill and a
 * handle. Presses, drags and outside callers all go through SetValue, which clamps, shows and then
 * notifies; enabling only shows.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Schema.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace Engine {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("interactable", &Slider::interactable)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Handler("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    // Comparisons with not-a-number are false, so written this way round it falls to the minimum.
    newValue = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    if (newValue == value) return;
    value = newValue;
    // Shown before the listeners run, so they find the slider up to date. One that sets the same
    // value again stops at the test above.
    Show();
    onValueChanged.Invoke(newValue);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable || !AlphaGroup::AllowsInteraction(GetNode())) return;
    // The handle moves, so its parent serves as the track. With limits 0 and 10 and a track from
    // -100 to 100, a finger at 50 is 0.75 along and gives 7.5. SetValue's clamp holds a finger
    // beyond the ends.
    const Node* handleArea = handle ? handle->GetNode().Parent() : nullptr;
    const Node& track = handleArea ? *handleArea : GetNode();
    const Rect rect = LocalRectOf(track);
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(rect.min.x, rect.max.x, ScreenToLocal(track, event.position).x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        if (auto* image = fill->GetNode().Get<Image>(); image && image->fill != Image::Fill::None) {
            image->fillAmount = fraction;
        } else {
            fill->SetAnchors({0, 0}, {fraction, 1});
        }
    }
    // Equal x anchors keep the handle from stretching; its y anchors stay as they were.
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace Engine
