// The save store in `save.json`: one flat JSON object, read once and replaced whole at every change.
// Keys that this version of the game does not know are kept.
#pragma once

#include "services/save/SaveStore.h"

namespace Services {

class FileSaveStore final : public MemorySaveStore {
public:
    // A save that cannot be read is set aside under another name, and the store starts empty.
    explicit FileSaveStore(const std::string& dataFolder);

    bool SetAll(const Value::Map& entries) override;

private:
    bool SetUnreadableFileAside();

    std::string path;
    bool unreadableFileInTheWay = false;
    bool hasUnwrittenChanges = false;
};

}  // namespace Services
