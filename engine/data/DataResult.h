#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/registry/DataProblem.h"

namespace Engine {

// What a load gives: the value when nothing was wrong, else every problem found.
template <class T>
struct DataResult {
    std::optional<T> value;
    std::vector<DataProblem> problems;

    [[nodiscard]] bool IsOk() const noexcept { return problems.empty() && value.has_value(); }
    // The value, or throws DataError with the problems.
    [[nodiscard]] T Take() && {
        if (!IsOk()) {
            throw DataError(std::move(problems));
        }
        return std::move(*value);
    }
};

}  // namespace Engine
