// A component that writes down each of its steps, and can be told to do something in any of them.
#pragma once

#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <map>

namespace Testing {

class Probe : public Engine::Component {
public:
    std::string* journal = nullptr;
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& step) {
        *journal += (journal->empty() ? "" : " ") + GetNode().name + "." + step;
        if (auto action = on.extract(step)) action.mapped()();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

// A base of its own, so that the journal outlives the world whose end it records.
struct Journal {
    std::string journal;
};

class ProbeWorld : protected Journal, public TestWorld {
protected:
    Probe& AddProbe(Engine::Node& node) {
        return node.Add<Probe>([this](Probe& probe) { probe.journal = &journal; });
    }
    Probe& NewProbe(const std::string& name, Engine::Node* parent = nullptr) {
        return AddProbe(Engine::Node::Create(name, parent));
    }
    std::string TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace Testing
