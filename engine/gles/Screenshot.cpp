#include "engine/gles/Screenshot.h"

#include <cstdint>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include "engine/core/OutputFile.h"
#include "engine/gles/RenderError.h"

namespace Engine::Screenshot {

Picture Read(glm::ivec2 size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The window has no alpha to show; keep pictures opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return Picture(size.x, size.y, std::move(rgba));
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    const int stride = picture.GetWidth() * 4;
    // Start at the top row and walk down: a negative stride flips without a copy.
    const std::uint8_t* top =
        picture.GetPixels().data() + static_cast<std::size_t>(picture.GetHeight() - 1) * stride;
    // Encoded in memory, then written as every file the programs write: a link in the file's
    // place is refused, not followed.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, picture.GetWidth(), picture.GetHeight(), 4, top,
                               -stride) == 0) {
        throw RenderError("the screenshot for '" + file.string() + "' cannot be encoded");
    }
    OutputFile out(file, OutputFile::Mode::Replace);
    if (!out.Write(png) || !out.Close()) {
        throw RenderError("the screenshot cannot be written to '" + file.string() +
                          "': " + out.GetError());
    }
}

}  // namespace Engine::Screenshot
