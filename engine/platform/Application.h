#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/UrlOpener.h"

// Application-wide platform settings and services: opening web addresses, the target frame rate.
// Used from the game's thread.
namespace Engine::Application {

// Hands the address to the current opener.
void OpenUrl(std::string_view url);
// The current opener: a recording UrlOpener until another is set.
[[nodiscard]] UrlOpener& GetUrlOpener();
// Puts an opener in place; an empty one brings the recording default back.
void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

// Frames per second the windowed game paces itself to; -1 (the start value) is the platform's
// default. Zero and other values below 1 mean the default too and read back as -1.
void SetTargetFrameRate(int framesPerSecond) noexcept;
[[nodiscard]] int GetTargetFrameRate() noexcept;

}  // namespace Engine::Application
