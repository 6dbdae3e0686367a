// A fresh folder that is removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes a file, making the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    // The file's text; empty when it is missing.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path;
};

}  // namespace Testing
