/*
 * Finds folders and opens links through SDL, and gives fixed answers for the fonts and the
 * keyboard. A missing folder throws; a link that fails is only logged.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <memory>

namespace Engine::Platform {

namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/league-spartan";

// Owns the text from SDL and frees it, also when it throws.
std::filesystem::path TakeFolder(char* text, std::string_view what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    if (!owned) throw std::runtime_error(fmt::format("The {} cannot be found ({}).", what, SDL_GetError()));
    // SDL ends a folder's name with a separator.
    return std::filesystem::path(owned.get()).parent_path();
}

}  // namespace

std::filesystem::path DataFolder(const std::string& programName) {
    return TakeFolder(SDL_GetPrefPath("", programName.c_str()), "data folder");
}

std::filesystem::path ContentFolder() {
    // The first parent_path only drops the separator: "/opt/game/bin/" becomes "/opt/game/bin",
    // and then "/opt/game/content".
    return TakeFolder(SDL_GetBasePath(), "program's folder").parent_path() / "content";
}

std::filesystem::path FontFile(std::string_view style) {
    return fmt::format("{}/LeagueSpartan-{}.otf", kFontFolder, style);
}

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

int KeyboardHeight() {
    return 0;
}

}  // namespace Engine::Platform
