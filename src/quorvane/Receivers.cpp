#include "quorvane/Receivers.h"

namespace Quorvane {

struct Receivers::Entry {
    Identity identity;
    bool hasOwner;
    Engine::Ref<Engine::Object> owner;
    Call call;
    bool removed = false;

    bool IsGone() const { return removed || (hasOwner && !owner); }
};

void Receivers::Add(Identity identity, Engine::Object* owner, Call call) {
    std::erase_if(entries, [](const auto& entry) { return entry->IsGone(); });
    for (const auto& entry : entries) {
        if (entry->identity == identity) return;
    }
    entries.push_back(std::make_shared<Entry>(Entry{identity, owner != nullptr, owner, std::move(call)}));
}

void Receivers::Remove(Identity identity) {
    for (const auto& entry : entries) {
        if (entry->identity == identity) entry->removed = true;
    }
    std::erase_if(entries, [](const auto& entry) { return entry->IsGone(); });
}

void Receivers::Clear() {
    for (const auto& entry : entries) entry->removed = true;
    entries.clear();
}

void Receivers::Notify(const void* payload) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries;
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (!(*entry)->IsGone()) (*entry)->call(payload);
    }
}

}  // namespace Quorvane
