#pragma once
// How a program of the game says that something is wrong: a line "PROGRAM: message" on standard
// error for each thing, and, when it cannot go on, the exit code that goes with it.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "app/common/ExitCode.h"

namespace Wallsmash {

class ErrorLines {
public:
    ErrorLines(std::string program, std::ostream& err) : _program(std::move(program)), _err(err) {}

    void Say(const std::string& message) const;
    void Say(const std::vector<std::string>& messages) const;
    // Says it and gives the status to exit with.
    [[nodiscard]] int Fail(ExitCode code, const std::string& message) const;
    [[nodiscard]] int Fail(ExitCode code, const std::vector<std::string>& messages) const;

private:
    std::string _program;
    std::ostream& _err;
};

}  // namespace Wallsmash
