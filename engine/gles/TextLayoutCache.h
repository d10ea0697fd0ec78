#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gles/TextLayout.h"

namespace Engine {

class Font;

// The layouts of the texts drawn in one font, each made once and kept while its text is drawn
// every frame: keyed by the text, its pixel size and the width it wraps to.
class TextLayoutCache {
public:
    explicit TextLayoutCache(const Font& font) noexcept : _font(font) {}

    // The layout, made now if it was not drawn since the last Prune.
    [[nodiscard]] const TextLayout& Get(std::string_view utf8, float pixelSize, float width);
    // Forgets the layouts not asked for since the last call; once a frame.
    void Prune();
    // Layouts made since the last Prune.
    [[nodiscard]] int GetMadeCount() const noexcept { return _made; }

private:
    struct Key {
        std::string text;
        float pixelSize;
        float width;
    };
    struct KeyView {
        std::string_view text;
        float pixelSize;
        float width;
    };
    struct Hash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(const KeyView& k) const noexcept;
        [[nodiscard]] std::size_t operator()(const Key& k) const noexcept {
            return (*this)(KeyView{k.text, k.pixelSize, k.width});
        }
    };
    struct Equal {
        using is_transparent = void;
        [[nodiscard]] static KeyView View(const Key& k) noexcept {
            return {k.text, k.pixelSize, k.width};
        }
        [[nodiscard]] static KeyView View(const KeyView& k) noexcept { return k; }
        template <class A, class B>
        [[nodiscard]] bool operator()(const A& a, const B& b) const noexcept {
            const KeyView x = View(a);
            const KeyView y = View(b);
            return x.pixelSize == y.pixelSize && x.width == y.width && x.text == y.text;
        }
    };
    struct Entry {
        TextLayout layout;
        bool used = true;
    };

    const Font& _font;
    std::unordered_map<Key, Entry, Hash, Equal> _entries;
    int _made = 0;
};

}  // namespace Engine
