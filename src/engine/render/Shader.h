// The GLSL text of a shader, its includes written out. It is compiled when a material first draws with it.
// content/shaders/lib/common.glsl explains how one is laid out.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Revision.h"

namespace Engine {

class Content;

class Shader : public Asset {
public:
    // Each `#include "path"` line takes in that content file, once. Throws ContentError.
    static std::shared_ptr<Shader> Read(const std::string& path, const Content& content);

    std::string source;
    // The file itself and those it includes, by the numbers that the compiler's messages give them.
    std::vector<std::string> files;

    const Revision& GetRevision() const { return revision; }

private:
    Revision revision;
};

}  // namespace Engine
