/*
 * Fills a material's property table from its authored lists, resolving each name to an id. When a
 * list repeats a name, the last entry wins because each set overwrites the one before.
 */
#include "engine/render/Material.h"

namespace engine {

int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

void Material::OnLoaded() {
    for (const auto& f : floats) SetFloat(f.name, f.value);
    for (const auto& c : colors) SetColor(c.name, c.value);
    for (const auto& t : textures) SetTexture(t.name, t.value);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    values_ = other.values_;
}

}  // namespace engine
