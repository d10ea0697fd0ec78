/*
 * Loads an input script and prints its errors before testing whether it was readable, so an
 * unreadable file is explained too.
 */
#include "app/common/InputScriptFile.h"

#include "app/common/ErrorLines.h"

namespace Wallsmash {

std::optional<InputScript> LoadInputScript(const std::string& path, const ErrorLines& errors) {
    InputScript script = InputScript::Load(path);
    errors.Say(script.errors);
    if (script.unreadable) {
        return std::nullopt;
    }
    return script;
}

}  // namespace Wallsmash
