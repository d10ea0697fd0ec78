#pragma once

#include <stdexcept>
#include <vector>

#include "engine/registry/DataProblem.h"

namespace Engine {

// Raised by DataResult::Take when data could not be loaded; carries every problem found.
class DataError : public std::runtime_error {
public:
    explicit DataError(std::vector<DataProblem> problems);
    [[nodiscard]] const std::vector<DataProblem>& GetProblems() const noexcept { return _problems; }

private:
    std::vector<DataProblem> _problems;
};

}  // namespace Engine
