/*
 * Holds the GLSL sources and turns them into linked programs on request. Shaders::Program looks a
 * name up in its map; on a miss, Compile finds the fragment source of that name, puts the common
 * prologue before it and has Link join it with one of two vertex shaders. A material's shader
 * comes from the same table as the built-in ones, so it gets the same inputs.
 */
#include "platform/render/gl/shaders.h"

#include <epoxy/gl.h>

#include <array>

#include "platform/base/log.h"

namespace platform::gl {
namespace {

// In an indexed draw gl_VertexID is the index itself, and a quad has four corners, so the shift
// gives the quad's number in the whole list: corner 22 belongs to quad 5. In a view 800 wide, x =
// 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexTint;
layout(location = 2) in vec4 vertexLook;
uniform vec2 viewSize;
// Each quad lies nearer than those before it, for the depth test that skips what occluders hide.
uniform float farthest, nearerEachQuad;
out vec2 uv;
out vec4 tint;
flat out vec4 look;
void main() {
  gl_Position = vec4(positionAndUv.xy / viewSize * 2.0 - 1.0, farthest - float(gl_VertexID >> 2) * nearerEachQuad, 1.0);
  uv = positionAndUv.zw;
  tint = vertexTint;
  look = vertexLook;
})";

// One triangle that covers the viewport, behind every quad.
constexpr const char* kCopyVertexSource = R"(#version 300 es
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.99, 1.0); })";

// GLSL wants the version line first, so the sources in the table leave it out. The uniform
// mainTexture keeps its default, unit 0, where the renderer binds a batch's texture.
constexpr std::string_view kFragmentPrologue = R"(#version 300 es
precision highp float;
precision lowp sampler2DArray;
in vec2 uv;
in vec4 tint;
flat in vec4 look;  // layer, gain, offset, grey
uniform sampler2DArray mainTexture;
out vec4 fragment;
)";

constexpr std::pair<std::string_view, std::string_view> kFragmentSources[] = {
    {kColorShader, "void main() { fragment = tint; }"},
    {kOccluderShader, R"(
void main() {
  vec4 texel = texture(mainTexture, vec3(uv, look.x));
  if (texel.a < 1.0) discard;
  fragment = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), look.w), 1.0) * tint;
})"},
    {kCopyShader, "void main() { fragment = texelFetch(mainTexture, ivec3(gl_FragCoord.xy, 0), 0); }"},
    {kPlainSpriteShader, "void main() { fragment = texture(mainTexture, vec3(uv, look.x)) * tint; }"},
    {kSpriteShader, R"(
void main() {
  vec4 texel = clamp(texture(mainTexture, vec3(uv, look.x)) * look.y + look.z, 0.0, 1.0);
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), look.w);
  fragment = texel * tint;
})"},
    {"Unlit/WaterShader", R"(
uniform sampler2DArray _DispMap1, _DispMap2;
uniform float time, _ReflDistort, _WaterSpeed1, _WaterSpeed2, _WaterHeight, _xPositionOffset, _transparency;
uniform float _distPerspectiveLink;
uniform vec4 _WaterTint;
void main() {
  float depth = (uv.y - _WaterHeight) / max(1.0 - _WaterHeight, 0.001);
  vec2 place = vec2(uv.x + 2.0 * _xPositionOffset, uv.y) * vec2(3.0, 9.0);
  vec2 ripple = texture(_DispMap1, vec3(place + vec2(0.3, 0.5) * time * _WaterSpeed1, 0.0)).rg +
                texture(_DispMap2, vec3(place * 1.7 - vec2(0.5, 0.3) * time * _WaterSpeed2, 0.0)).rg - 1.0;
  vec2 shift = ripple * _ReflDistort * 0.15 * mix(depth, 1.0, _distPerspectiveLink);
  vec4 mirrored = texture(mainTexture, vec3(uv + shift, 0.0));
  vec3 water = mirrored.rgb * _WaterTint.rgb + 0.25 * mirrored.a * smoothstep(0.3, 0.5, ripple.x);
  fragment = vec4(water, mirrored.a) * tint * (_WaterTint.a * _transparency * smoothstep(0.0, 0.03, depth));
})"},
};

GLuint Link(std::string_view name, const char* vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away with its program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile makes the link fail too, so this one check covers both stages.
  if (linked != 0) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  LogError("The shader {} does not compile: {}", name, reason.data());
  glDeleteProgram(program);
  return 0;
}

GLuint Compile(std::string_view name) {
  for (const auto& [known, source] : kFragmentSources) {
    if (known != name) continue;
    // The copy makes its triangle from the vertex numbers 0, 1 and 2, with corners at (-1, -1),
    // (3, -1) and (-1, 3), which enclose the whole viewport.
    return Link(name, name == kCopyShader ? kCopyVertexSource : kVertexSource,
                std::string(kFragmentPrologue).append(source));
  }
  LogError("There is no shader named \"{}\"", name);
  return 0;
}

}  // namespace

Shaders::~Shaders() {
  for (const auto& [name, program] : programs_) glDeleteProgram(program);
}

unsigned Shaders::Program(std::string_view name) {
  const auto found = programs_.find(name);
  // A 0 is stored as well, so a broken shader is not compiled again for every batch.
  return found != programs_.end() ? found->second : programs_.emplace(name, Compile(name)).first->second;
}

}  // namespace platform::gl
