// Reads what a developer types into the panel's fields. Bad input is logged and gives nothing.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>

namespace Game::DevInput {

std::optional<int> ReadLevel(const std::string& input);
std::optional<Engine::Color> ReadColor(const std::string& input);

}  // namespace Game::DevInput
