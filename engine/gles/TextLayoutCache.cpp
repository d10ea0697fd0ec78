/*
 * Keeps finished layouts by text, pixel size and width, so that asking again for the same three
 * does not wrap the text again. Finding an entry marks it as used; Prune drops the unmarked ones
 * and clears the marks of the rest for the next round.
 */
#include "engine/gles/TextLayoutCache.h"

#include <functional>

namespace Engine {

std::size_t TextLayoutCache::Hash::operator()(const KeyView& k) const noexcept {
    // Adding 0 turns -0 into 0, which compares equal to it.
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<float>{}(k.pixelSize + 0.0f) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<float>{}(k.width + 0.0f) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

const TextLayout& TextLayoutCache::Get(std::string_view utf8, float pixelSize, float width) {
    if (auto found = _entries.find(KeyView{utf8, pixelSize, width}); found != _entries.end()) {
        found->second.used = true;
        return found->second.layout;
    }
    ++_made;
    Entry entry{TextLayout::Make(utf8, _font, pixelSize, width)};
    // The stored key owns a copy of the text, as the caller's view may end sooner.
    return _entries.emplace(Key{std::string(utf8), pixelSize, width}, std::move(entry))
        .first->second.layout;
}

void TextLayoutCache::Prune() {
    std::erase_if(_entries, [](const auto& item) { return !item.second.used; });
    for (auto& [key, entry] : _entries) {
        entry.used = false;
    }
    _made = 0;
}

}  // namespace Engine
