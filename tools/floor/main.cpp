// What the benchmark holds the game against: a bare window that draws three blended full-screen layers. It prints a
// line at its first picture and the median cost of a frame at the end, and lives until it is closed.

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "bench/timing.h"

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;

// No vertex buffer is needed, as the corner follows from the vertex's number: 0 gives uv (0, 0)
// and position (-1, -1), 3 gives uv (1, 1) and position (1, 1). Four vertices drawn as a strip
// thus cover the window.
constexpr const char* kVertexSource = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
uniform sampler2D layer;
out vec4 fragment;
void main() { fragment = texture(layer, uv); })";

// Program, texture and blending stay bound for Draw, which sets no state of its own. The sampler
// is left at its initial value 0, the texture unit that receives the image.
void Prepare() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexSource), {GL_FRAGMENT_SHADER, kFragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  const std::vector<GLuint> pixels(std::size_t{kWidth} * kHeight, 0x80406020);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter expects mipmaps; with a single level the texture would be incomplete and
  // not show its pixels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  for (int layer = 0; layer < 3; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits until the drawing is done, so that its cost falls within Draw and not in a later call.
  glFinish();
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
    std::fprintf(stderr, "No window: %s\n", SDL_GetError());
    return 1;
  }
  // OpenGL calls may start only here, once a context is current.
  Prepare();
  const auto show = [window] { SDL_GL_SwapWindow(window); };
  Draw();
  show();
  std::fputs("Showing the floor\n", stderr);

  using namespace game::timing;
  // Each clock gets its own run, so the two medians come from different frames.
  const double wall = Percentile(SortedTimes(kRasterisedFrames, WallMs, show, Draw), 50);
  const double work = Percentile(SortedTimes(kRasterisedFrames, ProcessMs, show, Draw), 50);
  std::fprintf(stderr, "Frame: %f %f\n", wall, work);
  // Sleeps between events and draws nothing more. A failing wait returns 0 and ends the loop as
  // well.
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) continue;
  SDL_Quit();
  return 0;
}
