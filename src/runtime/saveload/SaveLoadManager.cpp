/*
 * Walks the variables and then the collections, loading each entry that allows it; either settings
 * asset may be unset, which skips its list. The event is raised only after both walks, so its
 * listeners find every load already attempted.
 */
#include "runtime/saveload/SaveLoadManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace Zamtor::Runtime {
namespace {

// An entry that fails keeps its default and holds up nobody else.
void LoadIfAllowed(Quorvane::Persistence& entry) {
    // An entry that does not allow it is passed over without a log line.
    if (!entry.SaveLoadAllow()) return;
    try {
        entry.Load();
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not load \"{}\"; using its default: {}", entry._saveLoadKey, error.what());
    }
}

}  // namespace

void VariablesSettings::Describe(Engine::Schema<VariablesSettings>& schema) {
    schema.Field("Variables", &VariablesSettings::Variables);
}

void CollectionsSettings::Describe(Engine::Schema<CollectionsSettings>& schema) {
    schema.Field("Collections", &CollectionsSettings::Collections);
}

void SaveLoadManager::Describe(Engine::Schema<SaveLoadManager>& schema) {
    schema.Base<PersistentSingleton>()
        .Required("eventDataLoaded", &SaveLoadManager::eventDataLoaded)
        .Field("variablesSettings", &SaveLoadManager::variablesSettings)
        .Field("collectionsSettings", &SaveLoadManager::collectionsSettings);
}

void SaveLoadManager::OnStart() {
    // The exchange sets the flag and returns its old value, so a second start would neither load
    // again nor raise the event.
    if (std::exchange(_initialized, true)) return;
    LoadAllData();
    if (eventDataLoaded) eventDataLoaded->Raise();
}

// The entries of both lists must be set, since they are dereferenced at once.
void SaveLoadManager::LoadAllData() const {
    if (variablesSettings) {
        for (const auto& variable : variablesSettings->Variables) LoadIfAllowed(*variable);
    }
    if (collectionsSettings) {
        for (const auto& collection : collectionsSettings->Collections) LoadIfAllowed(*collection);
    }
}

}  // namespace Zamtor::Runtime
