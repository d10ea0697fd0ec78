/*
 * Answers every show request with true before the call returns.
 */
#include "framework/ads/FakeAdsProvider.h"

namespace Template::Scripts::Ads {

void FakeAdsProvider::ShowAds(FinishCallback onFinish) {
    if (onFinish) {
        onFinish(true);
    }
}

}  // namespace Template::Scripts::Ads
