#pragma once

#include <memory>
#include <unordered_map>

#include "engine/decoders/Picture.h"
#include "engine/gles/GlObject.h"

namespace Engine {

// GL textures of pictures, made on first use and kept while their picture lives.
class TextureCache {
public:
    [[nodiscard]] GLuint Get(const std::shared_ptr<const Picture>& picture);
    // Forgets textures whose pictures are gone.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        GlTexture texture;
    };
    std::unordered_map<const Picture*, Entry> _entries;
};

}  // namespace Engine
