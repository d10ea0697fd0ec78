/*
 * Hooks append "label.hook" strings in the order they are called, and a test compares what Take
 * returns. Updates and late updates are logged while logUpdates is set; fixed updates are just
 * counted.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for lifecycle tests.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    // Emptying the journal here lets the next check see new entries alone.
    std::vector<std::string> Take() {
        auto out = entries;
        entries.clear();
        return out;
    }
};

class Recorder : public Engine::Behaviour {
public:
    // Keeps the journal's address, so the journal must outlive the component, including its
    // OnDisable and OnDestroy.
    Recorder(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    void OnDisable() override { Log("disable"); }
    void Start() override { Log("start"); }
    void Update() override {
        ++updates;
        if (logUpdates) {
            Log("update");
        }
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override {
        if (logUpdates) {
            Log("late");
        }
    }
    void OnDestroy() override { Log("destroy"); }

    bool logUpdates = false;
    int updates = 0;
    int fixedUpdates = 0;

private:
    void Log(const char* hook) { _journal->Add(_label + "." + hook); }
    Journal* _journal;
    std::string _label;
};
