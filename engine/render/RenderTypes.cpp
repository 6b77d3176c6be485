// Content registration of the render classes with their authored fields.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"

namespace engine {

// Each registration gives the type, its registered bases and then its fields by member name, so
// renaming a member means changing its entry here too.
ZX_REGISTER(Texture, ZX_NO_BASES, width, height);
ZX_REGISTER(Sprite, ZX_NO_BASES, texture, size, pivot, pixelsPerUnit);
// Name and value pairs: a material's parameters are lists of entries, not fixed members.
ZX_REGISTER(MaterialFloat, ZX_NO_BASES, name, value);
ZX_REGISTER(MaterialColor, ZX_NO_BASES, name, value);
ZX_REGISTER(MaterialTexture, ZX_NO_BASES, name, value);
ZX_REGISTER(Material, ZX_NO_BASES, shader, floats, colors, textures);
ZX_REGISTER(Mesh, ZX_NO_BASES, vertices, uv, normals, tangents, triangles, boundsCenter, boundsSize);

// The per-renderer instances and the property block are left out: they are private state made at
// run time, while `sharedMaterials` holds what was authored.
ZX_REGISTER(Renderer, ZX_NO_BASES, enabled, sharedMaterials, sortingOrder);
// Adds no fields of its own; enabled, sharedMaterials and sortingOrder are registered on the
// Renderer base.
ZX_REGISTER(MeshRenderer, ZX_BASES(Renderer));
ZX_REGISTER(SkinnedMeshRenderer, ZX_BASES(Renderer), sharedMesh);
ZX_REGISTER(SpriteRenderer, ZX_BASES(Renderer), sprite, color, flipX, flipY);
ZX_REGISTER(MeshFilter, ZX_NO_BASES, sharedMesh);

ZX_REGISTER(Camera, ZX_BASES(Behaviour), fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize,
            depth, backgroundColor);
ZX_REGISTER(Light, ZX_BASES(Behaviour), type, color, intensity, range, spotAngle, shadows);
// A new member of RenderSettingsData has to be added to this list as well to count among the
// authored fields.
ZX_REGISTER(RenderSettingsData, ZX_NO_BASES, ambientMode, ambientLight, ambientEquatorColor, ambientGroundColor,
            ambientIntensity, skybox, sun, fog, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance);
// The whole settings struct is a single field here, which is why RenderSettingsData has a
// registration of its own.
ZX_REGISTER(SceneRenderSettings, ZX_BASES(Behaviour), settings);

ZX_REGISTER(PostProcessFloat, ZX_NO_BASES, name, value);
ZX_REGISTER(PostProcessColor, ZX_NO_BASES, name, value);
// The profile nests three deep: effects, then the floats and colors of each, then name and value.
ZX_REGISTER(PostProcessEffect, ZX_NO_BASES, name, active, floats, colors);
ZX_REGISTER(PostProcessProfile, ZX_NO_BASES, effects);
// The volume's own profile copy is not listed, since profile() builds it on first use from
// `sharedProfile`.
ZX_REGISTER(Volume, ZX_BASES(Behaviour), isGlobal, weight, priority, sharedProfile);

ZX_REGISTER(ParticleMainModule, ZX_NO_BASES, duration, loop, startLifetime, startSpeed, startSize, startColor,
            maxParticles, playOnAwake, simulationSpeed, useUnscaledTime);
// Three of the module's fields are named here; startSpeed, startSize and simulationSpeed are not.
ZX_NON_NEGATIVE(ParticleMainModule, duration, startLifetime, maxParticles);
ZX_REGISTER(ParticleBurst, ZX_NO_BASES, time, count);
ZX_NON_NEGATIVE(ParticleBurst, time, count);
ZX_REGISTER(ParticleEmissionModule, ZX_NO_BASES, enabled, rateOverTime, bursts);
ZX_REGISTER(ParticleSystem, ZX_BASES(Behaviour), main, emission);

}  // namespace engine
