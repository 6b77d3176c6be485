/*
 * Builds a compute kernel whose body runs as a plain function, once per thread, copying one buffer
 * entry into up to three textures. The body captures nothing and looks up its bindings by name on
 * each call, so the kernel holds no state from Make.
 */
#include "corvash/AnimationTextureKernel.h"

#include <cstring>

namespace corvash {
namespace {

void Write(engine::RenderTexture* texture, int x, int y, const float* xyz) {
    if (texture) texture->SetPixel(x, y, engine::Vector4(xyz[0], xyz[1], xyz[2], 1.0f));
}

}  // namespace

engine::ComputeShader::Kernel AnimationTextureKernel::Make() {
    engine::ComputeShader::Kernel kernel;
    kernel.name = "CSMain";
    kernel.threadGroupSizeX = 8;
    kernel.threadGroupSizeY = 8;
    kernel.threadGroupSizeZ = 1;
    kernel.body = [](const engine::ComputeBindings& b, int x, int y, int) {
        const int vertCount = b.GetInt("VertCount");
        const engine::ComputeBuffer* info = b.GetBuffer("Info");
        // Whole groups of 8 can overshoot the vertex count: 100 vertices need 13 groups, so x
        // reaches 103, and x = 100 would otherwise read the first vertex of the next sample.
        if (!info || !info->IsValid() || info->stride() != 9 * static_cast<int>(sizeof(float)) || x >= vertCount) return;
        const long long index = static_cast<long long>(y) * vertCount + x;
        if (index >= info->count()) return;
        float entry[9];
        std::memcpy(entry, info->bytes().data() + index * info->stride(), sizeof entry);
        Write(b.GetTexture("OutPosition"), x, y, entry);
        Write(b.GetTexture("OutNormal"), x, y, entry + 3);
        Write(b.GetTexture("OutTangent"), x, y, entry + 6);
    };
    return kernel;
}

}  // namespace corvash
