/*
 * Shows adverts through one provider shared by all AdsSystem instances and created on first need.
 * Awake and IsAvailable both go through EnsureProvider, which calls Init only when none is held.
 * ShowAds stops a routine still running before it starts Show, and the outcome comes back through
 * the callback.
 */
#include "framework/ads/AdsSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/ads/FakeAdsProvider.h"

namespace Template::Scripts::Ads {

std::unique_ptr<IAdsProvider> AdsSystem::_adsProvider;

void AdsSystem::Awake() {
    EnsureProvider();
}

void AdsSystem::Init() {
    _adsProvider = std::make_unique<FakeAdsProvider>();
    _adsProvider->Init();
}

void AdsSystem::EnsureProvider() {
    if (!_adsProvider) {
        Init();
    }
}

bool AdsSystem::IsAvailable() {
    EnsureProvider();
    if (!_adsProvider) {
        Engine::Log::Error("AdsSystem has no advert provider: Init installed none");
        return false;
    }
    return _adsProvider->IsAvailable();
}

void AdsSystem::ShowAds(FinishCallback onFinish) {
    if (_current.IsRunning()) {
        _current.Stop();
    }
    _current = StartRoutine(Show(std::move(onFinish)));
}

Engine::Routine AdsSystem::Show(FinishCallback onFinish) {
    if (IsAvailable()) {
        // The callback is captured by copy, so it stays valid even if it is called after this
        // routine has ended.
        _adsProvider->ShowAds([onFinish](bool success) {
            if (onFinish) {
                onFinish(success);
            }
        });
    } else if (onFinish) {
        onFinish(false);
    }
    co_return;
}

// With the pointer empty, the next EnsureProvider installs a fresh provider.
void AdsSystem::ResetProvider() noexcept {
    _adsProvider.reset();
}

}  // namespace Template::Scripts::Ads
