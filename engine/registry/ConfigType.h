#pragma once

#include "engine/registry/CheckReport.h"
#include "engine/registry/ConfigInfo.h"
#include "engine/registry/FieldsBuilder.h"

namespace Engine {

// The registration of configuration record type T: chain its fields onto it.
template <class T>
class ConfigType : public FieldsBuilder<ConfigType<T>, ConfigAsset, T> {
public:
    explicit ConfigType(ConfigInfo& info)
        : FieldsBuilder<ConfigType<T>, ConfigAsset, T>(info.fields), _info(&info) {}

    // A rule that spans fields or other assets: `check(asset, report)` runs once on each built
    // asset of this type, before anything that uses it is loaded.
    template <class F>
    ConfigType& Check(F check) {
        _info->checks.emplace_back(
            [check = std::move(check)](const ConfigAsset& a, CheckReport& r) {
                check(static_cast<const T&>(a), r);
            });
        return *this;
    }

private:
    ConfigInfo* _info;
};

}  // namespace Engine
