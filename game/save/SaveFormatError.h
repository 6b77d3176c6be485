#pragma once
#include <stdexcept>

namespace game {

// A save document that cannot be taken: not JSON, a value of the wrong type, a record or list it
// must hold but lacks, a missing date or one that does not exist, or a float that is not finite.
// The store treats it like an unreadable file.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
