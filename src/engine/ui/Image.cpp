/*
 * Turns an image into quads or triangles for the brush. `Draw` settles the rectangle first and
 * then takes one of three ways: a fan for the round fills, nine pieces when there is a rim, or
 * else a single quad. For the straight fills, `FilledPart` gives the rectangle that the quads are
 * cropped to, so a partly filled sprite is cut off and not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/content/Schema.h"
#include "engine/ui/Brush.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

namespace {

// A fan cut at every eighth of a turn has a point on each corner of its rectangle.
constexpr int kFanSteps = 8;

// Draws what lies within `visible` of the quad that shows `part` of the region in `rect`.
void DrawCropped(Brush& brush, const AtlasRegion& region, const Rect& rect, const Rect& part,
                 const Rect& visible, const Color& color) {
    const Rect shown = Intersection(rect, visible);
    // Also keeps `toPart` from dividing by a `rect` without width or height.
    if (!HasArea(shown)) return;
    // Carries the crop over to the sprite: with the right half of `rect` hidden, a `part` from 0
    // to 1 shows only 0 to 0.5 across.
    const auto toPart = [&](const Vec2& point) { return PointIn(part, (point - rect.min) / rect.Size()); };
    brush.Quad(region, shown, color, {toPart(shown.min), toPart(shown.max)});
}

// `turns` runs clockwise from the top, or the other way when it is negative.
void DrawFan(Brush& brush, const AtlasRegion& region, const Rect& rect, float turns, const Color& color) {
    const auto at = [&](const Vec2& fraction) {
        return Brush::Point{PointIn(rect, fraction), fraction, color};
    };
    const auto onEdge = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * kPi;
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the longer component moves the point from a circle out to the rectangle's
        // edge: an eighth of a turn, about (0.71, 0.71), becomes (1, 1) and lands on the corner.
        return at(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // The last slice is cut short: 0.3 of a turn gives slices up to 0.125, 0.25 and 0.3. A turn of
    // zero draws nothing.
    for (float from = 0; from < std::abs(turns); from += 1.0f / kFanSteps) {
        brush.Triangle(region, at(Vec2(0.5f)), onEdge(from),
                       onEdge(std::min(from + 1.0f / kFanSteps, std::abs(turns))));
    }
}

Rect FitInto(const Rect& rect, const Vec2& shape) {
    // The smaller ratio decides: a shape of 100 by 50 in a rectangle of 200 by 200 becomes 200 by
    // 100, in the middle.
    const Vec2 ratio = rect.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("border", &Image::border)
        .Field("borderScale", &Image::borderScale)
        .Field("keepAspect", &Image::keepAspect)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Handler("SetNativeSize", &Image::SetNativeSize);
}

void Image::OnCreate() {
    const auto* transform = GetNode().Get<RectTransform>();
    // Anchors that lie apart are left alone even when `size` is zero, because such a rectangle
    // stretches with its parent.
    if (transform && transform->size == Vec2(0) && transform->AnchorMin() == transform->AnchorMax())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (!sprite) return;
    auto* transform = GetNode().Get<RectTransform>();
    (transform ? *transform : GetNode().Add<RectTransform>()).SetSize(sprite->Size());
}

void Image::Draw(Brush& brush, const Rect& nodeRect) {
    const Rect rect = brush.Snap(sprite && keepAspect ? FitInto(nodeRect, sprite->Size()) : nodeRect);
    if (!HasArea(rect)) return;

    const bool isRound = fill == Fill::Clockwise || fill == Fill::Anticlockwise;
    const Insets rim = sprite ? border.value_or(sprite->Border()) : Insets{};
    // A round fill ignores the rim and shows the sprite as one stretched picture.
    if (!isRound && rim.Sum() != Vec2(0)) return DrawSliced(brush, rect, rim);

    AtlasRegion region = brush.GetPainter().White();
    if (sprite) {
        // The side that is stretched more decides: a sprite of 100 by 100 in a rectangle of 200 by
        // 300 asks for 3 times the brush's resolution.
        const Vec2 scale = rect.Size() / sprite->Size() * brush.Resolution();
        region = brush.GetPainter().Region(sprite->GetPicture(), std::max(scale.x, scale.y));
    }
    if (isRound) {
        DrawFan(brush, region, rect, fill == Fill::Clockwise ? Clamp01(fillAmount) : -Clamp01(fillAmount),
                color);
    } else {
        DrawCropped(brush, region, rect, {Vec2(0), Vec2(1)}, FilledPart(rect), color);
    }
}

Rect Image::FilledPart(const Rect& rect) const {
    // The empty share comes off the end opposite to the fill's start: at 0.25 from the left, a
    // width of 200 loses 150 on the right.
    const Vec2 empty = rect.Size() * (1 - Clamp01(fillAmount));
    Rect part = rect;
    if (fill == Fill::FromLeft) part.max.x -= empty.x;
    if (fill == Fill::FromRight) part.min.x += empty.x;
    if (fill == Fill::FromBottom) part.max.y -= empty.y;
    if (fill == Fill::FromTop) part.min.y += empty.y;
    return part;
}

void Image::DrawSliced(Brush& brush, const Rect& rect, const Insets& rim) const {
    const AtlasRegion& region =
        brush.GetPainter().Region(sprite->GetPicture(), borderScale * brush.Resolution());
    // Where the rectangle has no room for the whole rim, the rim shrinks and its corners keep their shape.
    const Vec2 room = rect.Size() / rim.Sum();
    // A rim of 20 on both sides in a width of 30 has a room of 0.75, so each side takes 15 and
    // nothing is left for the middle. An axis without a rim divides by zero and gives infinity,
    // which never wins here, as `Draw` has made sure that the rectangle has area.
    const float scale = std::min({borderScale, room.x, room.y});

    const Vec2 cuts[] = {rect.min, rect.min + rim.leftBottom * scale, rect.max - rim.rightTop * scale,
                         rect.max};
    // These cuts follow the sprite's own size and leave `scale` out, so a shrunken rim still shows
    // the whole rim of the picture.
    const Vec2 parts[] = {Vec2(0), rim.leftBottom / sprite->Size(), 1.0f - rim.rightTop / sprite->Size(),
                          Vec2(1)};
    const Rect visible = FilledPart(rect);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Pieces that have no size, or that lie wholly in the empty share, are dropped by
            // `DrawCropped`.
            DrawCropped(brush, region, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                        {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, visible, color);
        }
    }
}

}  // namespace Engine
