/*
 * Reads spots, anchors and insets from content, given either as numbers or, for spots and anchors,
 * as names. A name's index in its list leads to the value, so the order of the names matters.
 */
#include "engine/ui/Placement.h"

#include "engine/content/Codec.h"

namespace Engine {

namespace {

constexpr std::string_view kSpotNames =
    "bottom-left bottom bottom-right left center right top-left top top-right";
constexpr int kSpotsPerRow = 3;

constexpr std::string_view kStretchNames =
    "stretch stretch-top stretch-bottom stretch-left stretch-right stretch-x stretch-y";
// In the order of `kStretchNames`, each with its `min`, `max` and `side`.
constexpr Anchor kStretches[] = {
    {{0, 0}, {1, 1}, {0.5f, 0.5f}},       {{0, 1}, {1, 1}, {0.5f, 1}}, {{0, 0}, {1, 0}, {0.5f, 0}},
    {{0, 0}, {0, 1}, {0, 0.5f}},          {{1, 0}, {1, 1}, {1, 0.5f}}, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

// Reads one or two numbers into both points, or four into one after the other.
void ReadTwoPoints(Vec2& first, Vec2& second, const Data& data) {
    // A list of up to two numbers takes the other branch and sets both points alike.
    if (data.IsList() && data.Items().size() > 2) {
        Vec4 numbers{};
        ReadPlain(numbers, data);
        first = {numbers.x, numbers.y};
        second = {numbers.z, numbers.w};
    } else {
        ReadPlain(first, data);
        second = first;
    }
}

}  // namespace

void ReadPlain(Spot& value, const Data& data) {
    if (data.IsList()) return ReadPlain(value.fraction, data);
    const int index = ReadEnum(data, kSpotNames);
    // `top-left` has index 6, so column 0 and row 2, which halved give (0, 1).
    value.fraction = Vec2(index % kSpotsPerRow, index / kSpotsPerRow) * 0.5f;
}

void ReadPlain(Anchor& value, const Data& data) {
    // Puts `side` back to the centre, which the list form does not set.
    value = {};
    if (data.IsList()) {
        ReadTwoPoints(value.min, value.max, data);
    } else if (data.Text().starts_with("stretch")) {
        value = kStretches[ReadEnum(data, kStretchNames)];
    } else {
        Spot spot;
        ReadPlain(spot, data);
        value = {spot.fraction, spot.fraction, spot.fraction};
    }
}

void ReadPlain(Insets& value, const Data& data) {
    ReadTwoPoints(value.leftBottom, value.rightTop, data);
}

}  // namespace Engine
