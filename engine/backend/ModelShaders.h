// The shaders that draw models. All light is worked out at the vertices: a software rasteriser, like a cheap phone,
// can afford next to nothing for each pixel.
#pragma once

#include <string_view>

namespace kelvaro {

/// Variants: JOINTED; FADED or GLASS; LIQUID; SHADOW; OUTLINE.
inline constexpr std::string_view ModelVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in uvec3 jointSlotGlow;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in uvec4 tints;
layout(location = 8) in vec2 poseUnlit;
layout(location = 9) in vec4 extra;

uniform mat4 viewMatrix;
uniform vec3 eye, skyLight, groundLight, sunLight, toSun, fillLight, toFill, hazeColour;
uniform vec4 outlineColour;
uniform float richness, rim, sheen, hazePerMetre;
uniform highp sampler2D poses;

out vec4 paint;
#if defined(LIQUID)
out float aboveLevel;
out vec3 surfacePaint;
#elif defined(SHADOW)
out vec4 placeAndCore;
#endif

vec3 Lit(vec3 base, vec3 facing, vec3 toEye) {
  float sun = smoothstep(-0.4, 1.2, dot(facing, toSun));
  vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * sun +
               fillLight * max(dot(facing, toFill), 0.0);
  vec3 hue = base / max(max(base.r, base.g), max(base.b, 0.01));
  vec3 lit = base * light * mix(vec3(1.0), hue, clamp((1.0 - light.g) * richness, 0.0, 1.0));

  float edge = 1.0 - abs(dot(facing, toEye));
  float glint = max(dot(facing, normalize(toSun + toEye)), 0.0);
  glint *= glint;
  glint *= glint;
  return mix(lit, vec3(1.0), edge * edge * edge * rim + glint * glint * sheen);
}

void main() {
  uint slot = jointSlotGlow.y;
  uint bits = slot == 0u ? tints.x : slot == 1u ? tints.y : slot == 2u ? tints.z : tints.w;
  vec4 tint = vec4(uvec4(bits, bits >> 8, bits >> 16, bits >> 24) & 255u) / 255.0;

  vec3 place = position;
  vec3 facing = normal;
#ifdef JOINTED
  ivec2 cell = ivec2(int(jointSlotGlow.x) * 3, int(poseUnlit.x));
  mat3x4 joint = mat3x4(texelFetch(poses, cell, 0), texelFetch(poses, cell + ivec2(1, 0), 0),
                        texelFetch(poses, cell + ivec2(2, 0), 0));
  place = vec4(place, 1.0) * joint;
  facing = vec4(facing, 0.0) * joint;
#endif
  place = vec4(place, 1.0) * rows;
  gl_Position = viewMatrix * vec4(place, 1.0);

#if defined(OUTLINE)
  gl_Position.xy += extra.xy * gl_Position.w;
  // A little nearer the eye, so that the floor it stands on does not cover its lower edge.
  gl_Position.z -= (gl_Position.w - gl_Position.z) * 0.06;
  paint = outlineColour;
  bool drawn = tint.a > 0.0;
#elif defined(SHADOW)
  paint = tint;
  placeAndCore = vec4(position.xz * extra.xy, extra.xy * 0.5 - 1.0);
  bool drawn = true;
#else
  // The cofactors keep normals square to their faces under an uneven scale.
  facing = normalize(facing * mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                                   cross(rows[0].xyz, rows[1].xyz)));
  vec4 base = colour * tint;
  float glow = max(float(jointSlotGlow.z) / 255.0, float((uint(poseUnlit.y) >> slot) & 1u));
  vec3 lit = mix(Lit(base.rgb, facing, normalize(eye - place)), base.rgb, glow);
  paint = vec4(mix(lit, hazeColour, gl_Position.w * hazePerMetre), base.a);
#if defined(FADED)
  bool drawn = tint.a < 0.999;
#elif defined(GLASS)
  bool drawn = true;
#else
  bool drawn = tint.a >= 0.999;
#endif
#endif

#ifdef LIQUID
  aboveLevel = position.y - extra[slot];
  surfacePaint = base.rgb;
#endif
  if (!drawn) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
)";

// Each `in` must match an `out` of ModelVertexShader under the same define. LIQUID drops what lies
// above the level, then paints back faces seen through the cut in the unlit base colour, fully
// opaque. SHADOW fades over the last unit before its edge: with an extent of 4 the core reaches 4
// * 0.5 - 1 = 1, so a point at 1.5 is 0.5 outside and keeps half its opacity, and one at 2 keeps
// none. Taking the length of both axes rounds the corners. The other variants were finished at the
// vertices and pass their paint through.
inline constexpr std::string_view ModelFragmentShader = R"(
in vec4 paint;
#if defined(LIQUID)
in float aboveLevel;
in vec3 surfacePaint;
#elif defined(SHADOW)
in vec4 placeAndCore;
#endif
out vec4 pixel;

void main() {
#if defined(LIQUID)
  // Through the cut one sees the inside, which in one flat colour passes for the surface.
  if (aboveLevel > 0.0) discard;
  pixel = gl_FrontFacing ? paint : vec4(surfacePaint, 1.0);
#elif defined(SHADOW)
  float outside = length(max(abs(placeAndCore.xy) - placeAndCore.zw, 0.0));
  pixel = vec4(paint.rgb, paint.a * (1.0 - smoothstep(0.0, 1.0, outside)));
#else
  pixel = paint;
#endif
}
)";

}  // namespace kelvaro
