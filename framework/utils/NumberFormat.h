#pragma once

#include <string>

namespace Template::Scripts::Utils {

// Number texts in the invariant culture (decimal point, leading minus), whatever the machine's
// locale: the shortest digits that read back as the value, in exponent form when very large or
// small ("1E+15", "1E-05").
class NumberFormat {
public:
    [[nodiscard]] static std::string General(double value);
    [[nodiscard]] static std::string General(float value);
};

}  // namespace Template::Scripts::Utils
