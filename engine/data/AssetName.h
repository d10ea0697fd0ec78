#pragma once

#include <string_view>

namespace Engine {

// A name that data may use for a scene, template or configuration asset: a plain file name
// without extension, so that it cannot lead out of the assets folder.
[[nodiscard]] bool IsPlainAssetName(std::string_view name) noexcept;

// A relative path that stays inside the assets folder: no leading '/', no '\\', no ':', no
// empty, "." or ".." segment.
[[nodiscard]] bool IsPathInsideAssets(std::string_view path) noexcept;

}  // namespace Engine
