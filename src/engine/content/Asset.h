// Something loaded from a content file and shared by all who name it, through `std::shared_ptr`.
// Assets may be loaded on any thread, so loading touches neither the world nor a device.
#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace Engine {

class Asset : public Object {
public:
    // The file's name without folder or extension.
    const std::string& AssetName() const { return assetName; }
    // The file's path below the content folder; empty for an asset made in code.
    const std::string& AssetPath() const { return assetPath; }
    void SetAssetName(std::string value) { assetName = std::move(value); }

    // What "path#name" stands for, where a file holds several assets.
    virtual std::shared_ptr<Asset> Part(std::string_view /*name*/) const { return nullptr; }
    // Runs when the fields of an asset written in YAML have been read.
    virtual void OnLoaded() {}

private:
    friend class Content;

    std::string assetName;
    std::string assetPath;
};

}  // namespace Engine
