/*
 * Holds the GLSL ES sources of the renderer, as pairs that Program compiles behind its preamble
 * and the caller's defines. GLSL ES rejects an undefined name in an #if, so each use of a shader
 * must define all the switches it tests, with 0 for off: SHADOW_TAPS, OUTDOORS and TEXTURED for
 * the lit one, CHANNELS and FADED for the flat one. With shadows on, the lit vertex stage computes
 * a sunlit and a shaded colour, and its pixel stage mixes them by the shadow map. The lit, outline
 * and shadow shaders share one set of inputs.
 */
#include "engine/render/gl/Shaders.h"

// The inputs of every shader that draws a Geometry.
#define SOLID_INPUTS                                                                                                   \
    "layout(location = 0) in vec3 position;\n"                                                                         \
    "layout(location = 1) in vec3 normal;\n"                                                                           \
    "layout(location = 2) in vec3 hull;\n"                                                                             \
    "layout(location = 3) in vec3 color;\n"                                                                            \
    "layout(location = 4) in vec2 uv;\n"                                                                               \
    "layout(location = 5) in vec3 tint;\n"                                                                             \
    "layout(location = 6) in mat3x4 toWorld;\n"                                                                        \
    "uniform mat4 worldToClip;\n"                                                                                      \
    "uniform vec4 eye; // w is 0 when this is a direction\n"

namespace engine::gl {

// All lighting is per vertex; a pixel only chooses between the sunlit and the shaded colour.
const ShaderSource kLitShader{SOLID_INPUTS R"(
uniform vec3 sun;
uniform vec3 fill;
uniform vec3 materialColor;
uniform float saturation;
out vec3 sunlit;
#if SHADOW_TAPS
uniform mat4 worldToShadow;
uniform float shadowOffset;
out vec3 shaded;
out vec3 shadowPoint;
#endif
#if TEXTURED
out vec2 texturePoint;
#endif

const vec3 GroundLight = vec3(.74, .64, .58);
const vec3 SkyLight = vec3(.66, .72, .88);
const vec3 FillLight = vec3(.27, .24, .18);
const vec3 SunLight = vec3(.37, .30, .12);
const vec3 Haze = vec3(.88, .97, 1.);

void main() {
    vec3 world = vec4(position, 1) * toWorld;
    vec3 n = normalize(vec4(normal, 0) * toWorld);
    vec3 toEye = eye.xyz - world * eye.w;
    gl_Position = worldToClip * vec4(world, 1);

    vec3 paint = color * tint;
    paint = mix(vec3(dot(paint, vec3(.3, .59, .11))), paint, saturation) * materialColor;
    vec3 ambient = mix(GroundLight, SkyLight, n.y * .5 + .5) + FillLight * max(dot(n, fill), 0.) * (1. - abs(n.y));
    float haze = 0.;
#if OUTDOORS
    ambient *= mix(mix(.86, 1., clamp(world.y / .9, 0., 1.)), 1., max(n.y, 0.)); // walls darken toward the ground
    haze = .2 * smoothstep(85., 135., length(toEye));
#endif
    float gloss = pow(max(dot(n, normalize(sun + normalize(toEye))), 0.), 24.) * (1. - n.y * n.y * n.y * n.y);
    sunlit = mix(paint * (ambient + SunLight * clamp(dot(n, sun) * 1.15, 0., 1.)) + .1 * gloss, Haze, haze);
#if SHADOW_TAPS
    shaded = mix(paint * ambient, Haze, haze);
    shadowPoint = (worldToShadow * vec4(world + n * shadowOffset, 1)).xyz * .5 + vec3(.5, .5, .4992);
#endif
#if TEXTURED
    texturePoint = uv;
#endif
})",
                              R"(
in vec3 sunlit;
#if SHADOW_TAPS
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 shaded;
in vec3 shadowPoint;

float SunAt(float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(x, y, 0) * shadowTexel);
}
#endif
#if TEXTURED
uniform sampler2D image;
in vec2 texturePoint;
#endif
out vec4 pixel;

void main() {
#if SHADOW_TAPS == 0
    vec3 light = sunlit;
#elif SHADOW_TAPS == 1
    vec3 light = mix(shaded, sunlit, texture(shadowMap, shadowPoint));
#else
    vec3 light = mix(shaded, sunlit, (SunAt(.4, 1.1) + SunAt(1.1, -.4) + SunAt(-.4, -1.1) + SunAt(-1.1, .4)) / 4.);
#endif
#if TEXTURED
    light *= texture(image, texturePoint).rgb;
#endif
    pixel = vec4(light, 1);
})"};

// The back faces, pushed outward on the screen and pulled toward the eye so that the ground does not cut them.
const ShaderSource kOutlineShader{SOLID_INPUTS R"(
uniform vec2 halfScreen; // in the pixels that the width is given in
uniform float width;
uniform float pixelSize; // of such a pixel in the world, where w is 1

void main() {
    vec3 world = vec4(position, 1) * toWorld;
    world += normalize(eye.xyz - world * eye.w) * .5;
    vec4 here = worldToClip * vec4(world, 1);
    // A step of two pixels, so that a model gets the same outline in whatever units it is measured.
    vec3 growth = vec4(hull, 0) * toWorld;
    vec4 there = here + worldToClip * vec4(growth / max(length(growth), 1e-9) * 2. * pixelSize * here.w, 0);
    vec2 outward = (there.xy / there.w - here.xy / here.w) * halfScreen;
    here.xy += outward / max(length(outward), .5) * width / halfScreen * here.w;
    gl_Position = here;
})",
                                  R"(
uniform vec3 ink;
out vec4 pixel;

void main() {
    pixel = vec4(ink, 1);
})"};

// Only depth is written, so the pixel stage is empty. CastShadows puts the light's projection into
// worldToClip. The vector stands left of toWorld because each of its columns holds a row of the
// transform, with the shift in w: a column (1, 0, 0, 5) takes x = 2 to 2 + 5 = 7. The lit shader
// must place vertices the same way, since it compares its own position with the depth kept here.
// It maps -1..1 to 0..1 but adds only .4992 to z instead of .5, which puts a surface .0008 nearer
// in depth, so that it is less prone to shadow itself.
const ShaderSource kShadowShader{SOLID_INPUTS R"(
void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1) * toWorld, 1);
})",
                                 "void main() {}"};

// Colours are premultiplied from here on, as those of textures are.
const ShaderSource kFlatShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 worldToClip;
out vec4 paint;
#if CHANNELS
out vec3 texturePoint;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1);
    paint = vec4(color.rgb * color.a, color.a);
#if CHANNELS
    texturePoint = vec3(uv, edge);
#endif
})",
                               R"(
uniform sampler2D image;
uniform float saturation;
in vec4 paint;
#if CHANNELS
in vec3 texturePoint;
#endif
out vec4 pixel;

void main() {
    pixel = paint;
#if CHANNELS == 4
    // The bias keeps a sprite on its sharper copy until it is drawn at half its size.
    pixel *= texture(image, texturePoint.xy, -.45);
#elif CHANNELS == 1
    float value = texture(image, texturePoint.xy).r;
    float inside = clamp((value - texturePoint.z) / max(fwidth(value), 1e-4) + .5, 0., 1.);
    pixel *= texturePoint.z > 0. ? inside : value;
#endif
#if FADED
    pixel.rgb = mix(vec3(dot(pixel.rgb, vec3(.3, .59, .11))), pixel.rgb, saturation);
#endif
})"};

// Covers the viewport with a strip of four vertices.
constexpr const char* kWholeViewport = R"(
out vec2 point;

void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(point * 2. - 1., 0, 1);
})";

// Blurs each pixel a little along the edge that runs through it.
const ShaderSource kSmoothingShader{kWholeViewport, R"(
uniform sampler2D image;
uniform vec2 texel;
in vec2 point;
out vec4 pixel;

float Brightness(float x, float y) {
    return dot(texture(image, point + vec2(x, y) * texel).rgb, vec3(.3, .59, .11));
}

void main() {
    float falling = Brightness(-.5, .5) - Brightness(.5, -.5);
    float rising = Brightness(.5, .5) - Brightness(-.5, -.5);
    vec2 along = vec2(falling + rising, falling - rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + .03), -3., 3.) * texel * .2;
    pixel = (texture(image, point + along) + texture(image, point - along)) / 2.;
})"};

// The four vertices give point the corners (0, 0), (1, 0), (0, 1) and (1, 1), so it runs from 0 to
// 1 over the viewport. The image may be larger than the area in use, hence the factor: with 600 of
// 1000 pixels drawn on, used.x is .6 and the right edge reads at .6 rather than at the far side of
// the image. Opacity scales alpha together with the colour because the colours are premultiplied:
// (.8, .4, 0, 1) at .5 becomes (.4, .2, 0, .5). Scaling alpha alone would leave the colour too
// bright for its coverage.
const ShaderSource kLayerShader{kWholeViewport, R"(
uniform sampler2D image;
uniform vec2 used; // the share of the image that is drawn on
uniform float opacity;
in vec2 point;
out vec4 pixel;

void main() {
    pixel = texture(image, point * used) * opacity;
})"};

} // namespace engine::gl
