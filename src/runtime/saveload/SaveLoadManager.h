// Brings the listed variables and collections back from the save store, once, on its first frame, and then
// announces it. Saving is not its business: each of them saves itself when it changes.
#pragma once

#include "quorvane/Collection.h"
#include "quorvane/Variable.h"
#include "runtime/common/PersistentSingleton.h"

namespace Zamtor::Runtime {

struct VariablesSettings : Engine::Asset {
    std::vector<std::shared_ptr<Quorvane::BaseVariable>> Variables;

    static void Describe(Engine::Schema<VariablesSettings>& schema);
};

struct CollectionsSettings : Engine::Asset {
    std::vector<std::shared_ptr<Quorvane::BaseCollection>> Collections;

    static void Describe(Engine::Schema<CollectionsSettings>& schema);
};

class SaveLoadManager final : public PersistentSingleton<SaveLoadManager> {
public:
    std::shared_ptr<Quorvane::GameEvent> eventDataLoaded;
    std::shared_ptr<VariablesSettings> variablesSettings;
    std::shared_ptr<CollectionsSettings> collectionsSettings;

    static void Describe(Engine::Schema<SaveLoadManager>& schema);

private:
    void OnStart() override;
    void LoadAllData() const;

    bool _initialized = false;
};

}  // namespace Zamtor::Runtime
