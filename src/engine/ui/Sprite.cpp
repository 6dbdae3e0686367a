/*
 * Decodes an image's bytes once into the pixels that a texture needs, and keeps a picture of the
 * same bytes for the interface. For vector pictures it also reads the nine-slice border out of the
 * file's text, and refuses one that is larger than the image.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Registry.h"

#include <sstream>

namespace Engine {

namespace {

constexpr std::string_view kBorderAttribute = "data-border=";

Insets ReadBorder(const std::string& svg) {
    const size_t start = svg.find(kBorderAttribute);
    if (start == std::string::npos) return {};
    // One more than the attribute's length, to step over the opening quote. The text then runs to
    // the next quote of either kind.
    const size_t first = start + kBorderAttribute.size() + 1;
    std::istringstream text(svg.substr(first, svg.find_first_of("\"'", first) - first));
    std::vector<float> n;
    for (float number = 0; text >> number;) n.push_back(number);

    if (n.size() == 1) return {Vec2(n[0]), Vec2(n[0])};
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    // "40 48 40 32" becomes {40, 48} for the minimum edges and {40, 32} for the maximum ones. An
    // empty attribute has no numbers and ends in the throw.
    if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
    throw std::runtime_error("expected one, two or four numbers in data-border");
}

}  // namespace

Sprite::Sprite(const std::string& fileBytes) : Sprite(fileBytes, Pixels::Decode(fileBytes)) {}

// The picture takes its size from `decoded` in the initializer list, before the body moves the
// pixels out.
Sprite::Sprite(const std::string& fileBytes, Pixels decoded)
    : picture(fileBytes, Vec2(decoded.width, decoded.height)) {
    pixels = std::move(decoded);
    if (picture.IsVector()) border = ReadBorder(fileBytes);
    // Opposite borders may meet but not overlap: 60 and 60 are refused in an image 100 wide.
    if (border.Sum().x > Size().x || border.Sum().y > Size().y) {
        throw std::runtime_error("expected a data-border that fits into the image");
    }
}

std::shared_ptr<Asset> Sprite::Import(const AssetFile& file, Content&) {
    return std::make_shared<Sprite>(file.bytes);
}

}  // namespace Engine
