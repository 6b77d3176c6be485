#pragma once
#include <string>
#include <string_view>

namespace game {

// Texts that leave the device (error reports, support texts) must not carry purchase secrets.
// Everything after a "receipt", "signature" or "payload" key (any case) is dropped, and each run
// of 32 or more base64 or hexadecimal characters holding a digit or one of "+/=" (a token, a
// signature, a key; long plain names stay) is masked as "[masked]".
std::string ScrubOutgoingText(std::string_view text);

// A remote number of seconds: read in the invariant culture, refusing NaN, the infinities and
// non-numbers (false, `value` unchanged), and kept within [minimum, maximum] with a warning that
// names the key when it was outside.
bool ReadRemoteSeconds(std::string_view key, std::string_view answer, float minimum, float maximum, float& value);

}  // namespace game
