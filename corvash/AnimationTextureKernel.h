#pragma once
#include "engine/render/ComputeShader.h"

namespace corvash {

// CPU stand-in of the bakers' kernel "CSMain" (thread groups of 8 x 8 x 1): thread (x, y) writes
// vertex x of sample y from the structured buffer "Info" (nine floats per entry: position,
// normal and tangent, frame-major, "VertCount" entries per sample) into the textures
// "OutPosition", "OutNormal" and "OutTangent", with 1 in the fourth channel. Threads past the
// vertex count or the samples write nothing.
class AnimationTextureKernel {
public:
    static engine::ComputeShader::Kernel Make();
};

}  // namespace corvash
