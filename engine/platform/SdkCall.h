#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// A value of an SDK call's parameters.
using SdkValue = std::variant<int, float, std::string>;
// Parameters by name; ordered, so that logs of the same calls read the same.
using SdkParameters = std::map<std::string, SdkValue, std::less<>>;

// One call an SDK layer received: what it was ("app_event", "start", ...), the event's name where
// it has one, an optional numeric value and its parameters.
struct SdkCall {
    std::string call;
    std::string name;
    std::optional<float> value;
    SdkParameters parameters;

    friend bool operator==(const SdkCall&, const SdkCall&) = default;
};

// Called for each call an SDK layer receives, after it was logged.
using SdkListener = std::function<void(const SdkCall&)>;

}  // namespace Engine
