// An SVG or PNG file as an asset. The interface draws it afresh at the size it shows; materials use it
// as a plain texture. An SVG names its nine-slice border on its root element, in the forms of `Insets`:
// data-border="40", "40 20" or "40 48 40 32".
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/overlay/Picture.h"
#include "engine/ui/Placement.h"

namespace Engine {

class Content;
struct AssetFile;

class Sprite : public Texture {
public:
    // Throws std::runtime_error when the bytes are not an image.
    explicit Sprite(const std::string& fileBytes);
    static std::shared_ptr<Asset> Import(const AssetFile& file, Content& content);

    // In canvas units.
    Vec2 Size() const { return picture.Size(); }
    const Insets& Border() const { return border; }
    const Picture& GetPicture() const { return picture; }

private:
    Sprite(const std::string& fileBytes, Pixels decoded);

    Picture picture;
    Insets border;
};

}  // namespace Engine
