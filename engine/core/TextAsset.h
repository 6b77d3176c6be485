#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {

// Plain text authored as a data asset ({"type": "TextAsset", "text": "..."}), kept as written.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    TextAsset(const TextAsset&) = default;

    std::string text;

    const std::string& Text() const { return text; }
};

}  // namespace engine
