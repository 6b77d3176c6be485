#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A data asset: authored data owned by the asset database for the whole process (it outlives
// scene reloads). Its name is its id, "<kind>/<file name>".
class Asset : public Object {
public:
    Asset() = default;
    Asset(const Asset& other) : Object(other) {}
    // Called once after the asset's fields were read.
    virtual void OnLoaded() {}
};

}  // namespace engine
