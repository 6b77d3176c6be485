#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

struct MaterialFloat {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    float value = 0.0f;
};
struct MaterialColor {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    Color value = Color::white();
};
struct MaterialTexture {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    Texture* value = nullptr;
};

// A shader name with property values by id. The authored lists are read into the property
// table once when the asset loads; later changes go to the table only. A copy (what
// Renderer::material() makes) is an independent material with the same values.
// `color` is the "_Color" property and `mainTexture` the "_MainTex" property.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string name) { set_name(std::move(name)); }
    Material(const Material& other) = default;

    std::string shader;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialTexture> textures;

    void OnLoaded() override;

    Color color() const { return GetColor(ColorId()); }
    void set_color(Color c) { SetColor(ColorId(), c); }
    Texture* mainTexture() const { return GetTexture(MainTexId()); }
    void set_mainTexture(Texture* t) { SetTexture(MainTexId(), t); }

    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetInt(int id, int v) { values_.SetInt(id, v); }
    void SetColor(int id, Color c) { values_.SetColor(id, c); }
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetVector(int id, Vector4 v) { values_.SetVector(id, v); }
    void SetTexture(int id, Texture* t) { values_.SetTexture(id, t); }
    void SetTexture(std::string_view name, Texture* t) { SetTexture(Shader::PropertyToID(name), t); }

    // An unset colour reads as white, other unset properties as zero or null.
    float GetFloat(int id) const { return values_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return values_.GetInt(id); }
    Color GetColor(int id) const { return values_.GetColor(id, Color::white()); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return values_.GetVector(id); }
    Texture* GetTexture(int id) const { return values_.GetTexture(id); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return values_.HasProperty(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // Takes every property value of `other`; the shader and name stay.
    void CopyPropertiesFromMaterial(const Material& other);

    const MaterialPropertyBlock& values() const { return values_; }

private:
    static int ColorId();
    static int MainTexId();
    MaterialPropertyBlock values_;
};

}  // namespace engine
