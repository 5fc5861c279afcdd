/*
 * Declares the shader sources that are handed to Shader, which compiles a variant for each set of
 * defines.
 */
#pragma once

#include "engine/render/gl/Program.h"

namespace engine::gl {

extern const ShaderSource kLitShader;
extern const ShaderSource kOutlineShader;
extern const ShaderSource kShadowShader;
extern const ShaderSource kFlatShader;
extern const ShaderSource kSmoothingShader;
extern const ShaderSource kLayerShader;

} // namespace engine::gl
