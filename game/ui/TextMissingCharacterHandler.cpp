/*
 * Replaces currency signs that a font lacks with the currency's code. A missing-character report
 * looks the sign up, computes the new string and queues it for that text; a one-shot handler on
 * the canvas render event then sets the queued strings together. The queue, the schedule flag and
 * both subscription tokens are static, so all texts share them. Offsets are UTF-8 byte positions,
 * so the string is walked by decoding, not by counting characters.
 */
#include "game/ui/TextMissingCharacterHandler.h"

#include <array>

#include "engine/core/CultureNumber.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {

struct Currency {
    char32_t sign;
    const char* code;
};

// Codes() copies this table index for index, so a new row needs the size 13 raised here and there.
// Yen and won have two rows because their full-width forms are separate code points.
const std::array<Currency, 13> kCurrencies{{
    {0x20AC, "EUR"},  // euro
    {0x00A3, "GBP"},  // pound
    {0x00A5, "JPY"},  // yen
    {0xFFE5, "JPY"},  // full-width yen
    {0x20A9, "KRW"},  // won
    {0xFFE6, "KRW"},  // full-width won
    {0x20B9, "INR"},  // rupee
    {0x20BA, "TRY"},  // lira
    {0x20BD, "RUB"},  // rouble
    {0x0E3F, "THB"},  // baht
    {0x20AB, "VND"},  // dong
    {0x20B1, "PHP"},  // peso
    {0x20B4, "UAH"},  // hryvnia
}};

const std::array<std::string, 13>& Codes() {
    // Built once on first use and kept until the program ends, so the pointers CurrencyISOCode
    // returns stay valid.
    static const std::array<std::string, 13> codes = [] {
        std::array<std::string, 13> out;
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) out[i] = kCurrencies[i].code;
        return out;
    }();
    return codes;
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point starting at byte `at` and its length in bytes; a malformed byte reads as itself.
char32_t Decode(const std::string& s, std::size_t at, std::size_t& length) {
    const auto c0 = static_cast<unsigned char>(s[at]);
    // The high bits of the lead byte give the length. A sequence cut off by the end of the string,
    // or lacking a continuation byte, falls back to one byte, so a caller's scan still moves
    // forward.
    std::size_t n = c0 < 0x80 ? 1 : (c0 >> 5) == 0x6 ? 2 : (c0 >> 4) == 0xE ? 3 : (c0 >> 3) == 0x1E ? 4 : 1;
    if (at + n > s.size()) n = 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!Continuation(static_cast<unsigned char>(s[at + k]))) n = 1;
    length = n;
    if (n == 1) return c0;
    // The mask keeps the lead byte's payload bits. For the euro sign, bytes E2 82 AC, cp goes 0x2,
    // 0x82, 0x20AC.
    char32_t cp = c0 & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return cp;
}

// The start of the code point that ends just before byte `end` (> 0).
std::size_t PreviousStart(const std::string& s, std::size_t end) {
    // Steps back over at most three continuation bytes, as a UTF-8 character has no more than four
    // bytes.
    std::size_t at = end - 1;
    while (at > 0 && end - at < 4 && Continuation(static_cast<unsigned char>(s[at]))) --at;
    return at;
}

std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Store prices put ordinary, no-break and thin spaces between the sign and the number.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x00A0 || c == 0x2007 || c == 0x2009 ||
           c == 0x202F || c == 0x3000;
}

}  // namespace

const std::string* TextMissingCharacterHandler::CurrencyISOCode(char32_t sign) {
    for (std::size_t i = 0; i < kCurrencies.size(); ++i)
        if (kCurrencies[i].sign == sign) return &Codes()[i];
    return nullptr;
}

bool TextMissingCharacterHandler::IsNumberChar(char32_t c) {
    if (c == ',' || c == '.' || (c >= '0' && c <= '9')) return true;
    // ASCII is settled by now; any other character counts only if it converts to a single ASCII
    // digit.
    if (c < 0x80) return false;
    const std::string ascii = engine::ToAsciiDigits(Encode(c));
    return ascii.size() == 1 && ascii[0] >= '0' && ascii[0] <= '9';
}

void TextMissingCharacterHandler::Reset() {
    engine::Text::missingCharacter() -= _missingToken;
    engine::Canvas::willRenderCanvases() -= _applyToken;
    _missingToken = {};
    _applyToken = {};
    _pendingReplacements.clear();
    _isScheduled = false;
}

void TextMissingCharacterHandler::Initialize() {
    _missingToken = engine::Text::missingCharacter() +=
        [](char32_t c, std::size_t at, const std::string& text, engine::Font* font, engine::Text& component) {
            OnMissingCharacter(static_cast<int>(c), static_cast<int>(at), text, font, &component);
        };
}

void TextMissingCharacterHandler::OnMissingCharacter(int unicode, int index, const std::string& text,
                                                     engine::Font* /*font*/, engine::Text* component) {
    const std::string* code = CurrencyISOCode(static_cast<char32_t>(unicode));
    if (!code || !component) return;
    std::string* pending = nullptr;
    for (auto& [target, rewritten] : _pendingReplacements)
        if (target.get() == component) pending = &rewritten;
    // A text already queued is rewritten further from its queued version, so a second sign does
    // not undo the first. The reported offset does not fit that version, so the sign is searched
    // for again: "€1 €2" becomes "1 EUR €2", then "1 EUR 2 EUR".
    std::string source = pending ? *pending : text;
    if (pending) {
        const std::size_t found = source.find(Encode(static_cast<char32_t>(unicode)));
        index = found == std::string::npos ? -1 : static_cast<int>(found);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= source.size()) return;
    std::string replaced = ReplaceWithISO(source, index, *code);
    if (pending)
        *pending = std::move(replaced);
    else
        _pendingReplacements.emplace_back(engine::Ref<engine::Text>(component), std::move(replaced));
    // One subscription serves every text queued before the next draw.
    if (!_isScheduled) {
        _applyToken = engine::Canvas::willRenderCanvases() += [] { ApplyPendingReplacements(); };
        _isScheduled = true;
    }
}

std::string TextMissingCharacterHandler::ReplaceWithISO(const std::string& text, int signIndex,
                                                        const std::string& code) {
    const std::size_t i = static_cast<std::size_t>(signIndex);
    std::size_t signLength = 1;
    Decode(text, i, signLength);
    const std::string rest = text.substr(0, i) + text.substr(i + signLength);

    std::size_t length = 1;
    std::size_t a = i;
    while (a < rest.size() && IsBlank(Decode(rest, a, length))) a += length;
    // A number after the sign wins over one before it. For "€ 1,99", rest is " 1,99", a moves to 1
    // and b to 5, which gives "1,99 EUR".
    if (a < rest.size() && IsNumberChar(Decode(rest, a, length))) {
        std::size_t b = a;
        while (b < rest.size() && IsNumberChar(Decode(rest, b, length))) b += length;
        return rest.substr(0, i) + rest.substr(a, b - a) + " " + code + rest.substr(b);
    }
    // Otherwise the scan runs backwards from the sign. For "1,99 €", rest is "1,99 " and i is 5;
    // end drops to 4 and begin to 0, which gives "1,99 EUR". With no number there either, the code
    // follows whatever text came before the sign.
    std::size_t end = i;
    while (end > 0) {
        const std::size_t start = PreviousStart(rest, end);
        if (!IsBlank(Decode(rest, start, length))) break;
        end = start;
    }
    std::size_t begin = end;
    while (begin > 0) {
        const std::size_t start = PreviousStart(rest, begin);
        if (!IsNumberChar(Decode(rest, start, length))) break;
        begin = start;
    }
    return rest.substr(0, begin) + rest.substr(begin, end - begin) + " " + code + rest.substr(i);
}

void TextMissingCharacterHandler::ApplyPendingReplacements() {
    // Unsubscribed and unscheduled before the texts are set, so that a report raised while setting
    // them can schedule another pass.
    engine::Canvas::willRenderCanvases() -= _applyToken;
    _applyToken = {};
    _isScheduled = false;
    // Setting a text may report again (a sign the table lacks is left alone); work on a copy.
    auto pending = std::move(_pendingReplacements);
    _pendingReplacements.clear();
    for (auto& [target, rewritten] : pending)
        if (engine::Text* t = target.get()) t->text = std::move(rewritten);
}

namespace {
// Reset goes first because Initialize overwrites the missing-character token, after which an
// earlier subscription could no longer be removed.
const engine::ProcessStart kInstall([] {
    TextMissingCharacterHandler::Reset();
    TextMissingCharacterHandler::Initialize();
});
}  // namespace

}  // namespace game
