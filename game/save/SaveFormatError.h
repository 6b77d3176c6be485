#pragma once
#include <stdexcept>

namespace game {

// A save document that cannot be taken: a wrong type, a missing date, a date that does not exist
// or a count that no consumer can take. The store treats it like an unreadable file.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
