/*
 * Passes the haptic type's number to the page's Module.vibrate, or does nothing where the page
 * defines none.
 */
#include "app/web/BrowserHaptics.h"

#include <emscripten.h>

namespace Wallsmash {

void BrowserHaptics::Play(Engine::HapticType type) {
    EM_ASM(
        {
            if (Module.vibrate)
                Module.vibrate($0);
        },
        static_cast<int>(type));
}

}  // namespace Wallsmash
