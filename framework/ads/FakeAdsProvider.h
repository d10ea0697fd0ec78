#pragma once

#include "framework/ads/IAdsProvider.h"

namespace Template::Scripts::Ads {

// A provider without an advert SDK: every advert counts as shown to the end at once.
class FakeAdsProvider final : public IAdsProvider {
public:
    void Init() override {}
    [[nodiscard]] bool IsAvailable() override { return true; }
    void ShowAds(FinishCallback onFinish) override;
};

}  // namespace Template::Scripts::Ads
