// A value between two limits, shown from left to right by a fill and a handle.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Slider : public Component, public PressHandler, public DragHandler {
public:
    float Value() const { return value; }
    // Clamps the value, and tells `onValueChanged` if it is a new one. Not-a-number counts as the minimum.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    static void Describe(Schema<Slider>& schema);

    float minValue = 0;
    float maxValue = 1;
    // Stretched over the filled part of its parent, unless its image has a `fill` to set instead.
    Ref<RectTransform> fill;
    // Centred on the value's place along its parent.
    Ref<RectTransform> handle;
    // A slider only shows its value unless this is set.
    bool interactable = false;
    Callbacks<float> onValueChanged;

protected:
    void OnEnable() override { Show(); }

private:
    void Show();

    float value = 0;
};

}  // namespace Engine
