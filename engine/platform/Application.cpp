#include "engine/platform/Application.h"

#include <atomic>
#include <utility>

namespace Engine::Application {
namespace {
std::unique_ptr<UrlOpener>& GetOpener() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<UrlOpener>();
    return opener;
}

// Atomic because a pacing thread may read it while the game sets it.
std::atomic<int> g_targetFrameRate{-1};
}  // namespace

void OpenUrl(std::string_view url) {
    GetOpener()->Open(url);
}

UrlOpener& GetUrlOpener() {
    return *GetOpener();
}

void SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    GetOpener() = opener ? std::move(opener) : std::make_unique<UrlOpener>();
}

void SetTargetFrameRate(int framesPerSecond) noexcept {
    g_targetFrameRate.store(framesPerSecond >= 1 ? framesPerSecond : -1);
}

int GetTargetFrameRate() noexcept {
    return g_targetFrameRate.load();
}

}  // namespace Engine::Application
