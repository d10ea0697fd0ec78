/*
 * Stores each address, logs it, then passes the stored string to Launch.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

namespace Engine {

void UrlOpener::Open(std::string_view url) {
    _requests.emplace_back(url);
    Log::Info("open URL: " + _requests.back());
    Launch(_requests.back());
}

}  // namespace Engine
