/*
 * Tracks the enabled graphics and texts and finds characters that a text's font lacks. Enabling or
 * disabling a graphic edits the lists of one shared CanvasUpdate, which raycasts read through
 * enabledGraphics(). Its Run first raises willRenderCanvases and then rebuilds each listed text,
 * so text changed by a listener is handled in the same run. The text methods share one decoder and
 * one tag-skipping walk.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The canvases' end-of-frame work: willRenderCanvases, then the rebuild of changed texts.
class CanvasUpdate final : public RuntimeModule {
public:
    std::vector<Graphic*> graphics;
    std::vector<Text*> texts;
    // While set, Remove nulls a text's slot instead of erasing it, so Run's index does not skip a
    // neighbour; `holes` then asks for a sweep after the loop.
    bool iterating = false;
    bool holes = false;

    void Attach() {
        if (!Runtime::exists()) return;
        auto& modules = Runtime::current().state().modules;
        // Not being in the current runtime's modules means a runtime this has not joined yet, so
        // the old lists are dropped. OnEnable must therefore attach before it adds itself.
        if (std::find(modules.begin(), modules.end(), this) != modules.end()) return;
        graphics.clear();
        texts.clear();
        graphics.reserve(128);
        texts.reserve(64);
        Runtime::current().AddModule(*this);
    }

    void EndOfFrame() override { Run(); }

    void Run() {
        Canvas::willRenderCanvases().Invoke();
        iterating = true;
        for (size_t i = 0; i < texts.size(); ++i)
            if (Text* t = texts[i]) t->Rebuild();
        iterating = false;
        if (holes) {
            texts.erase(std::remove(texts.begin(), texts.end(), nullptr), texts.end());
            holes = false;
        }
    }

    void Remove(Graphic* g) {
        graphics.erase(std::remove(graphics.begin(), graphics.end(), g), graphics.end());
        // Compares Graphic addresses without casting to Text, which matters when called from
        // ~Graphic, where the Text part is already gone.
        auto it = std::find(texts.begin(), texts.end(), g);
        if (it == texts.end()) return;
        if (iterating) {
            *it = nullptr;
            holes = true;
        } else {
            texts.erase(it);
        }
    }
};

// Never destroyed: graphics of objects that outlive every scene (content templates, held until
// the program ends) leave its lists in their destructors, after the function-local statics of
// this file would have gone.
CanvasUpdate& Updater() {
    static CanvasUpdate* const module = new CanvasUpdate;
    return *module;
}

// Decodes one UTF-8 sequence at s[i] and advances i; a malformed byte reads as itself.
char32_t Decode(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte gives the count of following bytes; a sequence cut off by the end of the
    // string falls back to one byte. For C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 | 29 gives
    // E9. At least one byte is consumed, so callers' loops end.
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    if (i + static_cast<size_t>(extra) >= s.size()) extra = 0;
    char32_t c = extra == 0 ? b0 : (b0 & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// Calls fn(code point, byte index) for every shown character.
template <class F>
void ForEachShown(const std::string& s, bool rich, F&& fn) {
    size_t i = 0;
    while (i < s.size()) {
        // Anything from '<' to the next '>' is hidden, whatever it holds: "a<b>c" yields a at 0
        // and c at 4. A '<' that is never closed is shown as text.
        if (rich && s[i] == '<') {
            const size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        const size_t at = i;
        fn(Decode(s, i), at);
    }
}

// Blanks are never reported as missing; the last two are the no-break space and the zero-width
// space.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x200B; }

}  // namespace

Graphic::~Graphic() { Updater().Remove(this); }

void Graphic::OnEnable() {
    CanvasUpdate& u = Updater();
    u.Attach();
    // Guards against a double entry. The list is in order of enabling, not of drawing.
    if (std::find(u.graphics.begin(), u.graphics.end(), this) == u.graphics.end()) u.graphics.push_back(this);
    if (auto* t = dynamic_cast<Text*>(this); t && std::find(u.texts.begin(), u.texts.end(), t) == u.texts.end())
        u.texts.push_back(t);
}

void Graphic::OnDisable() { Updater().Remove(this); }

// This is the live list, so enabling or disabling a graphic while walking it can invalidate
// iterators.
const std::vector<Graphic*>& Graphic::enabledGraphics() { return Updater().graphics; }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

float Image::shownFillAmount() const { return Mathf::Clamp01(fillAmount); }

bool Font::HasCharacter(char32_t c) const {
    // Glyphs are a UTF-8 string scanned from the start on each call, so the cost grows with the
    // font's character set.
    size_t i = 0;
    while (i < glyphs.size())
        if (Decode(glyphs, i) == c) return true;
    return false;
}

// The record of the last rebuild is not taken over from the source.
Text::Text(const Text& other)
    : Graphic(other),
      text(other.text),
      font(other.font),
      fontSize(other.fontSize),
      alignment(other.alignment),
      richText(other.richText) {}

std::string Text::GetParsedText() const {
    std::string out;
    ForEachShown(text, richText, [&](char32_t, size_t at) {
        // Decodes again only to find where the character ends, then copies its original bytes.
        size_t end = at;
        Decode(text, end);
        out.append(text, at, end - at);
    });
    return out;
}

void Text::GetMissingCharacters(std::vector<MissingCharacter>& out) const {
    out.clear();
    if (!font) return;
    ForEachShown(text, richText, [&](char32_t c, size_t at) {
        if (!IsSpace(c) && !font->HasCharacter(c)) out.push_back({c, at});
    });
}

Delegate<Text::MissingCharacterHandler>& Text::missingCharacter() {
    static Delegate<MissingCharacterHandler> d;
    return d;
}

void Text::Rebuild() {
    if (everBuilt_ && built_ == text && builtFont_ == font) return;
    // Recorded before any handler runs, so a rewrite by a handler shows up as a change at the next
    // rebuild. Text recorded while no handler is set is not reported later unless it or the font
    // changes.
    everBuilt_ = true;
    built_ = text;
    builtFont_ = font;
    if (!font || !missingCharacter().IsSet()) return;
    // Becomes null if a handler destroys this text; it is tested first so that the members are
    // then left alone.
    const Ref<Text> self(this);
    // On the copy: a handler may rewrite the text at once.
    const std::string shown = built_;
    ForEachShown(shown, richText, [&](char32_t c, size_t at) {
        if (self && !IsSpace(c) && !font->HasCharacter(c)) missingCharacter().Invoke(c, at, shown, font, *this);
    });
}

Delegate<void()>& Canvas::willRenderCanvases() {
    static Delegate<void()> d;
    return d;
}

// Does the end-of-frame work at once; texts unchanged since their last rebuild return early.
void Canvas::ForceUpdateCanvases() { Updater().Run(); }

}  // namespace engine
