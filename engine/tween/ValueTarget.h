#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/tween/TweenCurve.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

// A value reached through a getter and a setter, tweened from wherever it is when the tween begins.
template <class Value>
class ValueTarget final : public TweenTarget {
public:
    ValueTarget(std::function<Value()> get, std::function<void(Value)> set, Value to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void Begin(Ease ease) override {
        _from = _get ? _get() : _to;
        _curve.emplace(_from, _to, ease);
    }
    // The ends are written as given: eased arithmetic can land a rounding error off them.
    void Apply(float progress) override {
        if (!_curve || !_set) {
            return;
        }
        if (progress >= 1.0f) {
            _set(_to);
        } else if (progress <= 0.0f) {
            _set(_from);
        } else {
            _set(_curve->At(progress));
        }
    }

private:
    std::function<Value()> _get;
    std::function<void(Value)> _set;
    Value _to;
    Value _from{};
    std::optional<TweenCurve<Value>> _curve;
};

}  // namespace Engine
