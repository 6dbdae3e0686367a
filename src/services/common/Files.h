// The few file operations that the local services need. Each reports failure through its result.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace Services::Files {

std::error_code Read(const std::string& path, std::string& text);

// Replaces the file in one step: whenever the program or the disk gives out, it is wholly old or wholly new.
std::error_code Replace(const std::string& path, std::string_view text);

// Adds to the end of the file, making it if need be. A write that fails half-way is taken back.
std::error_code Append(const std::string& path, std::string_view text);

}  // namespace Services::Files
