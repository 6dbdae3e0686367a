/*
 * Reads, appends to and replaces files through POSIX descriptors, handing back `errno` as an error
 * code. Replacing goes through a temporary file beside the target, which is written, read back and
 * synced before it is renamed into place. A lock on the folder is held throughout.
 */
#include "services/common/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Services::Files {
namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr std::size_t kReadChunk = 16384;

// Call it straight after the failing call, since any later system call may overwrite `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : fd(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return fd >= 0; }

    std::error_code Write(std::string_view text) const {
        // A write may take only part of the text: if 4 of 10 bytes go out, the next round sends
        // the other 6. An interrupted call returns -1 with EINTR, removes nothing and is tried
        // again.
        while (!text.empty()) {
            const ssize_t written = ::write(fd, text.data(), text.size());
            if (written < 0 && errno != EINTR) return LastError();
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    const int fd;
};

// Makes the folder that the file goes into, and names it.
std::string PrepareFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "save.json" has no parent path, and an empty path cannot be opened.
    if (folder.empty()) folder = ".";
    std::error_code reportedByTheNextOpen;
    std::filesystem::create_directories(folder, reportedByTheNextOpen);
    return folder.string();
}

std::error_code WriteChecked(const std::string& path, std::string_view text) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return LastError();
    if (const std::error_code error = file.Write(text)) return error;

    std::string readBack;
    if (const std::error_code error = Read(path, readBack)) return error;
    if (readBack != text) return std::make_error_code(std::errc::io_error);
    // The data must reach the disk before the rename does, or a power cut could leave the final
    // name on an incomplete file.
    return ::fsync(file.fd) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code Read(const std::string& path, std::string& text) {
    const OpenFile file(path, O_RDONLY);
    if (!file) return LastError();
    // A file that cannot be opened leaves the caller's text alone; a read that fails later leaves
    // it partly filled.
    text.clear();
    char chunk[kReadChunk];
    // Zero means the end of the file. An error is -1, which counts as true and so enters the loop
    // to be examined.
    while (const ssize_t count = ::read(file.fd, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return LastError();
        if (count > 0) text.append(chunk, static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code Replace(const std::string& path, std::string_view text) {
    const OpenFile folder(PrepareFolder(path), O_RDONLY | O_DIRECTORY);
    if (!folder) return LastError();
    // Two running copies of the game take turns with the temporary file. Closing the folder unlocks it.
    ::flock(folder.fd, LOCK_EX);

    const std::string temporary = path + ".tmp";
    std::error_code error = WriteChecked(temporary, text);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Makes the rename survive a power cut. Where a folder cannot be synced, the file is still whole.
    ::fsync(folder.fd);
    return {};
}

std::error_code Append(const std::string& path, std::string_view text) {
    PrepareFolder(path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file) return LastError();
    const off_t oldSize = ::lseek(file.fd, 0, SEEK_END);
    const std::error_code error = file.Write(text);
    // If 30 of 50 bytes went onto a 100-byte file, this cuts it back to 100. Should the cut fail
    // too, its error is the one returned.
    if (error && oldSize >= 0 && ::ftruncate(file.fd, oldSize) != 0) return LastError();
    return error;
}

}  // namespace Services::Files
