#include "corvash/NumberCulture.h"

#include <utility>

namespace corvash {
namespace {
NumberCulture& CurrentCulture() {
    static NumberCulture culture;
    return culture;
}
}  // namespace

const NumberCulture& NumberCulture::Current() { return CurrentCulture(); }
void NumberCulture::SetCurrent(NumberCulture culture) { CurrentCulture() = std::move(culture); }

}  // namespace corvash
