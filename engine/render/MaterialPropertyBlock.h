/*
 * Stores shader property values in four lists, one per kind: floats, colours, vectors and
 * textures. The setters go through Put, which replaces or appends, and the getters go through
 * Find, which yields null for an unset id so that Get can supply the fallback. The lists are
 * independent, so one id may hold a value in several of them at once.
 */
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// Values of shader properties by id (Shader::PropertyToID). A material keeps one; a renderer's
// property block overrides its materials' values of the same ids without making instances.
// Lookups are linear: a material or block holds a handful of properties.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { Put(floats_, id, value); }
    // Integers share the float list, so SetInt and SetFloat on one id overwrite each other. Whole
    // numbers are exact up to 2^24; 16777217 reads back as 16777216.
    void SetInt(int id, int value) { Put(floats_, id, static_cast<float>(value)); }
    void SetColor(int id, Color value) { Put(colors_, id, value); }
    void SetVector(int id, Vector4 value) { Put(vectors_, id, value); }
    void SetTexture(int id, Texture* value) { Put(textures_, id, value); }

    // The value, or `fallback` (0, clear, zero, null) when the property is not set here.
    float GetFloat(int id, float fallback = 0.0f) const { return Get(floats_, id, fallback); }
    // The cast drops the fraction, so a float set to 2.7 reads as 2.
    int GetInt(int id) const { return static_cast<int>(Get(floats_, id, 0.0f)); }
    Color GetColor(int id, Color fallback = Color()) const { return Get(colors_, id, fallback); }
    Vector4 GetVector(int id, Vector4 fallback = Vector4()) const { return Get(vectors_, id, fallback); }
    Texture* GetTexture(int id) const { return Get<Texture*>(textures_, id, nullptr); }

    bool HasFloat(int id) const { return Find(floats_, id) != nullptr; }
    bool HasColor(int id) const { return Find(colors_, id) != nullptr; }
    bool HasVector(int id) const { return Find(vectors_, id) != nullptr; }
    bool HasTexture(int id) const { return Find(textures_, id) != nullptr; }
    bool HasProperty(int id) const { return HasFloat(id) || HasColor(id) || HasVector(id) || HasTexture(id); }

    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
        vectors_.clear();
        textures_.clear();
    }

    // Compares the lists element by element, so the order of first setting counts: ids 1 then 2
    // differ from 2 then 1, even with equal values.
    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    template <class V>
    struct Entry {
        int id;
        V value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    template <class V>
    static const V* Find(const std::vector<Entry<V>>& list, int id) {
        for (const auto& e : list)
            if (e.id == id) return &e.value;
        return nullptr;
    }
    template <class V>
    static void Put(std::vector<Entry<V>>& list, int id, V value) {
        for (auto& e : list)
            if (e.id == id) {
                e.value = value;
                return;
            }
        list.push_back({id, value});
    }
    template <class V>
    static V Get(const std::vector<Entry<V>>& list, int id, V fallback) {
        const V* v = Find(list, id);
        return v ? *v : fallback;
    }

    std::vector<Entry<float>> floats_;
    std::vector<Entry<Color>> colors_;
    std::vector<Entry<Vector4>> vectors_;
    std::vector<Entry<Texture*>> textures_;
};

}  // namespace engine
