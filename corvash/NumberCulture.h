#pragma once
#include <string>

namespace corvash {

// The separators of the device's culture used for numbers shown to the player. The default is
// the invariant (en-US) culture; a platform layer or a test replaces it.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberCulture& Current();
    static void SetCurrent(NumberCulture culture);
    static NumberCulture Invariant() { return {}; }
};

}  // namespace corvash
