#include "engine/audio/VariantPicker.h"

namespace Engine {

int VariantPicker::Next(int count) {
    if (count <= 1) {
        _last = 0;
        return 0;
    }
    if (_last < 0 || _last >= count) {
        _last = static_cast<int>(_random() % static_cast<std::uint32_t>(count));
        return _last;
    }
    // One of the others, each as likely: skip over the last one.
    int pick = static_cast<int>(_random() % static_cast<std::uint32_t>(count - 1));
    if (pick >= _last) {
        ++pick;
    }
    _last = pick;
    return pick;
}

}  // namespace Engine
