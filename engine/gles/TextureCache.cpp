/*
 * Uploads a picture to a mipmapped GL texture the first time it is asked for, then hands back the
 * same texture id while that picture lives; Prune drops the entry afterwards.
 */
#include "engine/gles/TextureCache.h"

namespace Engine {

GLuint TextureCache::Get(const std::shared_ptr<const Picture>& picture) {
    auto it = _entries.find(picture.get());
    // A new picture can be allocated at a dead one's address, so a matching pointer alone proves
    // nothing. An expired entry counts as a miss, and insert_or_assign below replaces it with a
    // fresh upload.
    if (it != _entries.end() && !it->second.picture.expired()) {
        return it->second.texture.GetId();
    }
    Entry entry{picture, MakeTexture()};
    glBindTexture(GL_TEXTURE_2D, entry.texture.GetId());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored bottom first, which is where GL puts texture row 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->GetWidth(), picture->GetHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->GetPixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Read before the entry is moved into the map, as it must not be used after that.
    const GLuint id = entry.texture.GetId();
    _entries.insert_or_assign(picture.get(), std::move(entry));
    return id;
}

void TextureCache::Prune() {
    std::erase_if(_entries, [](const auto& item) { return item.second.picture.expired(); });
}

}  // namespace Engine
