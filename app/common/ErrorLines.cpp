/*
 * Writes each message as a line of its own behind the program's name; Fail only returns the
 * status, leaving the caller to exit, and an empty list writes nothing.
 */
#include "app/common/ErrorLines.h"

#include <ostream>

namespace Wallsmash {

void ErrorLines::Say(const std::string& message) const {
    _err << _program << ": " << message << '\n';
}

void ErrorLines::Say(const std::vector<std::string>& messages) const {
    for (const std::string& message : messages) {
        Say(message);
    }
}

int ErrorLines::Fail(ExitCode code, const std::string& message) const {
    Say(message);
    return ToStatus(code);
}

int ErrorLines::Fail(ExitCode code, const std::vector<std::string>& messages) const {
    Say(messages);
    return ToStatus(code);
}

}  // namespace Wallsmash
