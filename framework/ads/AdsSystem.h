#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/ads/IAdsProvider.h"

namespace Template::Scripts::Ads {

// The one place where the game shows an advert. Its provider is shared by every scene's AdsSystem
// and kept for the whole run.
class AdsSystem : public Engine::Behaviour {
public:
    using FinishCallback = IAdsProvider::FinishCallback;

    // Installs a provider unless an earlier scene already did.
    void Awake() override;

    // Installs the provider; a derived façade overrides it to install a real one.
    virtual void Init();
    [[nodiscard]] bool IsAvailable();
    // Replaces a show that is still running; the answer may come within this call.
    void ShowAds(FinishCallback onFinish);

    // Forgets the shared provider, so that the next AdsSystem installs one again; for tests.
    static void ResetProvider() noexcept;

protected:
    // Every AdsSystem of the run uses this one.
    static std::unique_ptr<IAdsProvider> _adsProvider;

private:
    // Also before this component woke (its object may still be inactive).
    void EnsureProvider();
    Engine::Routine Show(FinishCallback onFinish);

    Engine::RoutineHandle _current;
};

}  // namespace Template::Scripts::Ads
