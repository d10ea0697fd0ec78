/*
 * Two checks on text alone, without touching the disk: one for a single file name, one for a
 * relative path taken segment by segment.
 */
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
    // Single dots inside a name pass, as in "v1.2"; two in a row do not.
    return name.find("..") == std::string_view::npos;
}

bool IsPathInsideAssets(std::string_view path) noexcept {
    if (path.empty() || path.size() > 400 || path.find_first_of("\\:") != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= gives a trailing slash its empty last segment: for "a/" start reaches 2, the size,
    // and the path is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace Engine
