#pragma once
// Watches every signal fired on any bus, with its record's name and fields: the headless simulator
// prints them. A record shows its fields by having a `to_json(nlohmann::json&, const T&)`.

#include <functional>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace Template::Scripts::Signal {

struct FiredSignal {
    std::string type;       // the record's own name, without namespaces or enclosing classes
    nlohmann::json fields;  // an object; empty for records that show no fields
};

class SignalObserver {
public:
    using Callback = std::function<void(const FiredSignal&)>;
    // One observer at a time; an empty callback stops watching.
    static void Set(Callback callback);
    [[nodiscard]] static bool IsActive() noexcept { return _active; }

    template <class T>
    static void Notify(const T& data) {
        FiredSignal fired{ShortName(typeid(T)), nlohmann::json::object()};
        if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
            fired.fields = nlohmann::json(data);
        }
        Deliver(fired);
    }

    [[nodiscard]] static std::string ShortName(const std::type_info& type);

private:
    static void Deliver(const FiredSignal& fired);
    static inline bool _active = false;
};

}  // namespace Template::Scripts::Signal
