// Shows a sprite in the node's rectangle, tinted by its colour; without a sprite, a plain rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Engine {

class Image : public Graphic {
public:
    // The side from which a partly filled image shows. The two round ones start at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    // Gives the node's rectangle the size of the sprite. Done at creation for a rectangle of no size.
    void SetNativeSize();

    void Draw(Brush& brush, const Rect& rect) override;
    static void Describe(Schema<Image>& schema);

    std::shared_ptr<Sprite> sprite;
    // The rim of the sprite that keeps its size while the middle stretches. By default the sprite's own.
    std::optional<Insets> border;
    // Draws that rim larger or smaller.
    float borderScale = 1;
    // Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;
    Fill fill = Fill::None;
    float fillAmount = 1;

protected:
    void OnCreate() override;

private:
    Rect FilledPart(const Rect& rect) const;
    void DrawSliced(Brush& brush, const Rect& rect, const Insets& rim) const;
};

constexpr const char* EnumNames(Image::Fill) {
    return "None FromLeft FromRight FromBottom FromTop Clockwise Anticlockwise";
}

}  // namespace Engine
