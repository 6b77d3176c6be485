#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/TextAsset.h"

namespace corvash::Dialogues {

// A script kept either as a text asset or inline.
struct DSyntaxString {
    std::shared_ptr<engine::TextAsset> textAsset;
    std::string dSyntax;

    DSyntaxString() = default;
    DSyntaxString(std::shared_ptr<engine::TextAsset> asset, std::string script)
        : textAsset(std::move(asset)), dSyntax(std::move(script)) {}
};

}  // namespace corvash::Dialogues
