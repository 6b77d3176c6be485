#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace game {

// Store prices come formatted for the player's country, often with a currency sign the fonts
// lack. When the text renderer reports such a sign, the text is rewritten to the number followed
// by the currency's code ("€1,99" reads "1,99 EUR"), and the rewritten texts are set once, just
// before the canvases are next drawn. Other missing characters are left to the renderer.
class TextMissingCharacterHandler {
public:
    // Called once when the application loads, in this order.
    static void Reset();
    static void Initialize();

    // `index` is the byte offset of the character in `text` (UTF-8).
    static void OnMissingCharacter(int unicode, int index, const std::string& text, engine::Font* font,
                                   engine::Text* component);
    // The sign at byte `signIndex` removed and `code` put after the number beside it (after it, or
    // else before it), blanks between the sign and the number dropped.
    static std::string ReplaceWithISO(const std::string& text, int signIndex, const std::string& code);
    static void ApplyPendingReplacements();
    // A decimal digit of any script, the comma or the full stop.
    static bool IsNumberChar(char32_t c);

    // The code of a currency sign, or null for any other character.
    static const std::string* CurrencyISOCode(char32_t sign);
    static bool isScheduled() { return _isScheduled; }
    static std::size_t pendingCount() { return _pendingReplacements.size(); }

private:
    static inline std::vector<std::pair<engine::Ref<engine::Text>, std::string>> _pendingReplacements;
    static inline bool _isScheduled = false;
    static inline engine::DelegateToken _missingToken;
    static inline engine::DelegateToken _applyToken;
};

}  // namespace game
