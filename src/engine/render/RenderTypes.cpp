/*
 * Makes the assets and components of rendering known to the engine in one call; a new type joins
 * the list of its kind.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    RegisterAssets<Material, Mesh, SpriteAtlas, Texture>();
    RegisterComponents<BlobShadow, Camera, MeshRenderer, ParticleSystem, SpriteRenderer>();
}

} // namespace engine
