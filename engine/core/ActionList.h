#pragma once
// An ordered list of named actions, invoked together (a button's click targets). The name lets
// data files bind a component's action and lets tools show what a button does.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ActionList {
public:
    struct Entry {
        std::string name;
        std::function<void()> call;
    };

    void Add(std::string name, std::function<void()> call);
    // Removes every action of that name.
    void Remove(std::string_view name);
    void Clear() noexcept { _entries.clear(); }

    // Calls every action in order. A failing action is logged and the rest still run; actions
    // added or removed meanwhile count from the next call.
    void Invoke() const;

    [[nodiscard]] const std::vector<Entry>& GetEntries() const noexcept { return _entries; }
    [[nodiscard]] std::size_t GetCount() const noexcept { return _entries.size(); }
    [[nodiscard]] bool IsEmpty() const noexcept { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
