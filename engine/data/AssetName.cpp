#include "engine/data/AssetName.h"

namespace Engine {

bool IsPlainAssetName(std::string_view name) noexcept {
    if (name.empty() || name.front() == '.' || name.size() > 200) {
        return false;
    }
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == ' ' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return name.find("..") == std::string_view::npos;
}

}  // namespace Engine
