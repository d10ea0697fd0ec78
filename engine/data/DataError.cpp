/*
 * Makes the exception text, one problem per line, before the list is moved into the member, since
 * the base class is initialised first.
 */
#include "engine/data/DataError.h"

#include <string>

namespace Engine {
namespace {

std::string Describe(const std::vector<DataProblem>& problems) {
    std::string text = "bad data:";
    for (const DataProblem& p : problems) {
        text += "\n" + p.ToString();
    }
    return text;
}

}  // namespace

DataError::DataError(std::vector<DataProblem> problems)
    : std::runtime_error(Describe(problems)), _problems(std::move(problems)) {}

}  // namespace Engine
