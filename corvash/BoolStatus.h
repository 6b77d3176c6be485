#pragma once

namespace corvash {

// A three-way flag: force false, force true, or leave the caller's value as it is.
enum class BoolStatus { False = 0, True = 1, AsIs = 2 };

class BoolStatusExtensions {
public:
    // `defaultValue` for AsIs and for any value outside the enumeration.
    static constexpr bool GetBool(BoolStatus status, bool defaultValue) {
        switch (status) {
            case BoolStatus::False: return false;
            case BoolStatus::True: return true;
            case BoolStatus::AsIs: break;
        }
        return defaultValue;
    }
};

}  // namespace corvash
