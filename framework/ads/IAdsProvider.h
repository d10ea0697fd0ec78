#pragma once

#include <functional>

namespace Template::Scripts::Ads {

// An advert provider behind AdsSystem.
class IAdsProvider {
public:
    // Told true when the advert was shown to the end.
    using FinishCallback = std::function<void(bool)>;

    virtual ~IAdsProvider() = default;

    virtual void Init() = 0;
    [[nodiscard]] virtual bool IsAvailable() = 0;
    virtual void ShowAds(FinishCallback onFinish) = 0;
};

}  // namespace Template::Scripts::Ads
