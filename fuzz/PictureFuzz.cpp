// libFuzzer target: the input is the bytes of a picture file named ".png". Decoding it gives a
// clear error or a picture within the bounds, never a crash or room made for more.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/decoders/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Engine::Picture picture =
            Engine::Picture::Decode(std::as_bytes(std::span(data, size)), "fuzz.png");
        const bool withinBounds =
            picture.GetWidth() >= 1 && picture.GetWidth() <= Engine::Picture::kMaxSize &&
            picture.GetHeight() >= 1 && picture.GetHeight() <= Engine::Picture::kMaxSize &&
            picture.GetPixels().size() == static_cast<std::size_t>(picture.GetWidth()) *
                                              static_cast<std::size_t>(picture.GetHeight()) * 4;
        if (!withinBounds) {
            std::fprintf(stderr, "a decoded picture is out of bounds: %dx%d\n", picture.GetWidth(),
                         picture.GetHeight());
            std::abort();
        }
        (void)picture.GetPixel(picture.GetWidth() - 1, picture.GetHeight() - 1);
    } catch (const Engine::PictureError&) {
        // A clear error naming the file is what bad bytes should give.
    }
    return 0;
}
