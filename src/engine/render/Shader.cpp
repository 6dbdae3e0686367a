/*
 * Flattens a shader and its includes, depth first, into one source text, with #line directives
 * that let compiler messages point to the original file and line.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/content/Content.h"

namespace Engine {
namespace {

constexpr std::string_view kInclude = "#include \"";

void Append(Shader& shader, const std::string& path, const Content& content) {
    // The path is listed before its text is read, so files that include each other don't recurse
    // forever.
    if (std::ranges::find(shader.files, path) != shader.files.end()) return;
    const std::size_t file = shader.files.size();
    shader.files.push_back(path);

    std::istringstream lines(content.ReadFile(path));
    shader.source += fmt::format("#line 1 {}\n", file);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!line.starts_with(kInclude)) {
            shader.source += line + '\n';
            continue;
        }
        const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
        if (!content.Exists(included)) {
            throw ContentError(
                fmt::format("{}:{}: expected a file '{}' in the content", path, number, included));
        }
        Append(shader, included, content);
        shader.source += fmt::format("#line {} {}\n", number + 1, file);
    }
}

}  // namespace

std::shared_ptr<Shader> Shader::Read(const std::string& path, const Content& content) {
    auto shader = std::make_shared<Shader>();
    Append(*shader, path, content);
    return shader;
}

}  // namespace Engine
