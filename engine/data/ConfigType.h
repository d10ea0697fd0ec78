#pragma once

#include "engine/data/ConfigInfo.h"
#include "engine/data/FieldsBuilder.h"

namespace Engine {

// The registration of configuration record type T: chain its fields onto it.
template <class T>
class ConfigType : public FieldsBuilder<ConfigType<T>, ConfigAsset, T> {
public:
    explicit ConfigType(ConfigInfo& info)
        : FieldsBuilder<ConfigType<T>, ConfigAsset, T>(info.fields) {}
};

}  // namespace Engine
