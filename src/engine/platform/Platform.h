// What the game asks of the system it runs on. These are the answers of a desktop.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Platform {

// The user's own folder for the named program, made when missing. Throws std::runtime_error.
std::filesystem::path DataFolder(const std::string& programName);

// The content lies next to the folder that holds the program, wherever it is started from.
std::filesystem::path ContentFolder();

// The interface typeface in one of its styles, such as "Bold".
std::filesystem::path FontFile(std::string_view style);

// Hands a link to the user's browser. False, with a warning in the log, when that fails.
bool OpenUrl(const std::string& url);

// How many pixels of the screen the on-screen keyboard hides.
int KeyboardHeight();

}  // namespace Engine::Platform
