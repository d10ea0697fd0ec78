#pragma once
// An input script read from its file as the programs read it, before anything else opens, so
// that a file that cannot be read stops a run at once.

#include <optional>
#include <string>

#include "app/drivers/InputScript.h"

namespace Wallsmash {

class ErrorLines;

// The script, after saying each of its errors on `errors`; nothing when the file itself cannot
// be read. Whether a bad line stops the run is the program's call.
[[nodiscard]] std::optional<InputScript> LoadInputScript(const std::string& path,
                                                         const ErrorLines& errors);

}  // namespace Wallsmash
