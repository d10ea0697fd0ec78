#pragma once

#include <filesystem>

#include <glm/glm.hpp>

#include "engine/decoders/Picture.h"

namespace Engine::Screenshot {

// The pixels of the current framebuffer, bottom row first.
[[nodiscard]] Picture Read(glm::ivec2 size);
// Writes a PNG, top row first as image files are; throws RenderError naming the file on failure
// (a missing folder included: none is made).
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace Engine::Screenshot
