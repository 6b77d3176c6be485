#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/core/EnumValues.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn by a canvas. Enabled graphics with raycastTarget are what pointer presses hit.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    ~Graphic() override;

    Color color = Color::white();
    bool raycastTarget = true;
    Material* material = nullptr;

    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Colour alpha times the alpha of the canvas groups above.
    float EffectiveAlpha() const;

    // Every enabled graphic on an active object, in order of enabling.
    static const std::vector<Graphic*>& enabledGraphics();

    void OnEnable() override;
    void OnDisable() override;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
ZX_ENUM_VALUES(ImageType, Simple, Sliced, Tiled, Filled);
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
ZX_ENUM_VALUES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

// `fillAmount` is the shown fraction of a Filled image, read clamped into [0, 1].
class Image final : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0.0f;

    float shownFillAmount() const;
};

// A font asset: the characters it has glyphs for, as UTF-8.
class Font : public Asset {
public:
    Font() = default;
    Font(const Font&) = default;

    std::string glyphs;

    bool HasCharacter(char32_t c) const;
};

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};
ZX_ENUM_VALUES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight);

struct MissingCharacter {
    char32_t unicode;
    size_t index;  // byte offset of the character in the text
};

// A UTF-8 text kept as authored, markup included. With richText, tags ("<b>", "<color=#f00>",
// "<sprite name=x>") are markup, not characters. Texts are rebuilt at the end of the frame in
// which their text or font changed; the rebuild reports every character the font lacks through
// missingCharacter(), once per rebuild. Whitespace never counts as missing; without a font
// nothing is missing.
class Text final : public Graphic {
public:
    Text() = default;
    Text(const Text& other);

    std::string text;
    Font* font = nullptr;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // The characters as shown, without markup.
    std::string GetParsedText() const;
    void GetMissingCharacters(std::vector<MissingCharacter>& out) const;

    // (code point, byte index in the text, the text, the font, the component).
    using MissingCharacterHandler = void(char32_t, size_t, const std::string&, Font*, Text&);
    static Delegate<MissingCharacterHandler>& missingCharacter();

    // Rebuilds now when text or font changed since the last rebuild.
    void Rebuild();
    // Room for texts up to `characters` bytes, so that a text changed often stops allocating.
    void ReserveText(std::size_t characters) {
        text.reserve(characters);
        built_.reserve(characters);
    }

private:
    std::string built_;
    Font* builtFont_ = nullptr;
    bool everBuilt_ = false;
};

}  // namespace engine
