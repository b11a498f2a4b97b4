/*
 * Turns a DrawList into GL calls. Draw refreshes the textures and uploads all quads at once, then
 * goes through the passes: it skips those that would not be seen or whose target already holds the
 * same picture, and for the others BeginPass prepares the framebuffer and DrawBatch draws the
 * batches. The vertex array, its index buffer and texture unit 0 stay selected between steps, and
 * a method that changes one of them puts it back. In a screen pass with an underlay, occluders may
 * be painted first, to spare the pixels beneath them.
 */
#include "platform/render/gl/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/scene/time.h"

namespace platform::gl {
namespace {

constexpr int kIndicesPerQuad = static_cast<int>(TriangleCorners(0).size());
// The depths that quads take, around the middle; the underlay's copy lies behind them all.
constexpr float kDepthRange = 1.6f;
constexpr float kMostDepthStep = 0.01f;

// GL takes offsets into buffers as pointers.
const void* Offset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glGenFramebuffers(1, &targetFramebuffer_);
  glGenVertexArrays(1, &noVertices_);
  glGenBuffers(1, &occluderIndexBuffer_);
  glGenSamplers(2, mapSamplers_.data());
  glSamplerParameteri(mapSamplers_[0], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(mapSamplers_[1], GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(mapSamplers_[1], GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // The attributes read fields in groups of four, so Uv must directly follow Position, and Page,
  // Gain, Offset and Grey must stay together in that order. The attribute numbers match the
  // locations in the vertex shader.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Tint)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Page)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // The source is premultiplied, so it is added whole and only what lies below is dimmed: 0.5 over
  // 0.25 gives 0.75 with alpha 0, and 0.625 with alpha 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteSamplers(2, mapSamplers_.data());
  glDeleteBuffers(1, &occluderIndexBuffer_);
  glDeleteVertexArrays(1, &noVertices_);
  glDeleteFramebuffers(1, &targetFramebuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void Renderer::Draw(const DrawList& list, unsigned screen) {
  textures_.BeginFrame(list.ScreenSize().y);
  // A texture that expired in BeginFrame may be made anew, without its picture, later in this
  // frame. Dropping its record first keeps AlreadyHolds from matching the old one.
  std::erase_if(held_, [this](const auto& entry) { return !textures_.Holds(entry.first); });
  textures_.UploadGlyphs(list.Glyphs);
  UploadQuads(list.Quads());
  // The screen starts black, unless its first pass paints all of it.
  bool screenBegun = false;
  const auto beginScreen = [&](const DrawList::Pass* first, glm::ivec2 size) {
    if (std::exchange(screenBegun, true) || (first != nullptr && Covers(*first, size))) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    Clear(kBlack);
  };
  // What a later pass paints over entirely need not be drawn on the screen.
  const std::span<const DrawList::Pass> passes = list.Passes();
  // The search runs from the end: of the screen passes A, B and C, if B is the last that covers, A
  // is skipped and B and C are drawn. If none covers, nothing is skipped. Passes into targets are
  // not affected.
  const auto covering = std::ranges::find_if(passes.rbegin(), passes.rend(), [&](const DrawList::Pass& pass) {
    return pass.Target == nullptr && Covers(pass, list.ScreenSize());
  });
  const DrawList::Pass* firstSeen = covering == passes.rend() ? passes.data() : &*covering;
  for (const DrawList::Pass& pass : passes) {
    // AlreadyHolds records the pass when it returns false, so it is asked last, about a pass that
    // will then be drawn at once.
    if ((pass.Target == nullptr && &pass < firstSeen) || AlreadyHolds(list, pass)) continue;
    const glm::ivec2 size = pass.Target != nullptr ? pass.Target->Size : list.ScreenSize();
    if (pass.Target == nullptr) beginScreen(&pass, size);
    BeginPass(list, pass, screen, size);
    for (const DrawList::Batch& batch : list.Batches().subspan(pass.FirstBatch, pass.BatchCount)) {
      // A texture cannot be drawn into itself.
      if (pass.Target == nullptr || batch.State.Texture != pass.Target) DrawBatch(list, batch, size);
    }
    glDisable(GL_DEPTH_TEST);
    nearerEachQuad_ = 0;
  }
  beginScreen(nullptr, list.ScreenSize());
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  textures_.EndFrame();
  // The GL's threads start on the picture at once, while this thread goes on to the next frame.
  glFlush();
}

bool Renderer::Covers(const DrawList::Pass& pass, glm::ivec2 size) {
  return pass.Background || (pass.Underlay != nullptr && glm::all(glm::greaterThanEqual(pass.Underlay->Size, size)));
}

bool Renderer::AlreadyHolds(const DrawList& list, const DrawList::Pass& pass) {
  const auto batches = list.Batches().subspan(pass.FirstBatch, pass.BatchCount);
  // A material may change with the time.
  const auto timeless = [](const DrawList::Batch& batch) { return batch.State.Material == nullptr; };
  if (!pass.Reusable || pass.Target == nullptr || batches.empty() || !std::ranges::all_of(batches, timeless)) {
    return false;
  }
  // The batches of a pass follow one another, and so do their quads: 4 quads from 10 and 6 from 14
  // give 14 + 6 - 10 = 10 quads.
  const auto quads = list.Quads().subspan(
      batches.front().FirstQuad, batches.back().FirstQuad + batches.back().QuadCount - batches.front().FirstQuad);
  Held& held = held_[pass.Target->Id];
  const auto sameBatch = [](const DrawList::Batch& batch, const std::pair<DrawState, int>& kept) {
    return batch.State == kept.first && batch.QuadCount == kept.second;
  };
  // Comparing bytes can only err towards drawing again, as for 0 and -0, which are equal but
  // differ in their bits.
  const bool same = textures_.Holds(pass.Target->Id) && held.Background == pass.Background &&
                    std::ranges::equal(batches, held.Batches, sameBatch) && quads.size() == held.Quads.size() &&
                    std::memcmp(quads.data(), held.Quads.data(), quads.size_bytes()) == 0;
  if (same) return true;
  held.Background = pass.Background;
  held.Batches.clear();
  for (const DrawList::Batch& batch : batches) held.Batches.emplace_back(batch.State, batch.QuadCount);
  held.Quads.assign(quads.begin(), quads.end());
  return false;
}

void Renderer::UploadQuads(std::span<const Quad> quads) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
  if (quads.size() <= indexedQuads_) return;
  // The index pattern is the same for any quads, so it is rebuilt only when too short. Rounding up
  // makes that rare: 300 quads make room for 512, which is 3072 indices.
  indexedQuads_ = std::bit_ceil(quads.size());
  std::vector<GLuint> indices;
  indices.reserve(indexedQuads_ * kIndicesPerQuad);
  for (GLuint first = 0; first < 4 * indexedQuads_; first += 4) {
    const auto corners = TriangleCorners(first);
    indices.insert(indices.end(), corners.begin(), corners.end());
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STATIC_DRAW);
}

void Renderer::BeginPass(const DrawList& list, const DrawList::Pass& pass, unsigned screen, glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, pass.Target != nullptr ? targetFramebuffer_ : screen);
  if (pass.Target != nullptr) {
    const Texture& target = *pass.Target;
    const unsigned name = pass.Reusable ? textures_.Bind(target) : textures_.BindNextPicture(target);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, name, 0, 0);
  }
  // A backdrop shows a scene of many layers.
  if (pass.Target == nullptr && pass.Underlay != nullptr && ScreenHasDepth(screen)) MarkOccluders(list, pass, size);
  if (pass.Underlay != nullptr) {
    DrawUnderlay(*pass.Underlay, size);
  } else if (pass.Target != nullptr) {
    Clear(pass.Background.value_or(Color(0)));
  } else if (pass.Background) {
    Clear(WithAlpha(*pass.Background, 1));
  }
}

bool Renderer::ScreenHasDepth(unsigned screen) {
  if (!screenDepth_ || screenDepth_->first != screen) {
    // The query reads the framebuffer that BeginPass has bound, so the binding must come first.
    // The window's framebuffer has its own name for the depth buffer, and the size may only be
    // asked of an attachment that exists.
    const GLenum attachment = screen == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    GLint kind = GL_NONE;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind != GL_NONE) {
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    }
    // At 9999 quads a mark lies 0.00002 of the buffer's range in front of its quad, barely more
    // than the 0.000015 that 16 bits can tell apart.
    screenDepth_.emplace(screen, bits >= 24);
  }
  return screenDepth_->second;
}

// Their opaque texels are painted here, and what they hide is then passed over by the depth test, before its texels are
// sampled. Each occluder's marks lie a little in front of itself, so that it then paints only its edges.
void Renderer::MarkOccluders(const DrawList& list, const DrawList::Pass& pass, glm::ivec2 size) {
  nearerEachQuad_ = std::min(kDepthRange / static_cast<float>(list.Quads().size() + 1), kMostDepthStep);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  occluders_.Find(list, pass);
  const GLuint program = shaders_.Program(kOccluderShader);
  if (!occluders_.Runs.empty() && program != 0) {
    glUseProgram(program);
    // Marks lie a quarter step nearer than their own quad and three quarters behind the next. At a
    // step of 0.01, quad 5 is at 0.75, its mark at 0.7475 and quad 6 at 0.74, so quad 5 later
    // fails the test on its marked pixels while quad 6 passes.
    SetPlaces(program, size, kDepthRange / 2 - nearerEachQuad_ / 4);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, occluderIndexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(occluders_.Indices).size_bytes()),
                 occluders_.Indices.data(), GL_STREAM_DRAW);
    for (const Occluders::Run& run : occluders_.Runs) {
      textures_.Bind(*run.Texture);
      glDrawElements(GL_TRIANGLES, run.IndexCount, GL_UNSIGNED_INT, Offset(sizeof(GLuint) * run.FirstIndex));
    }
    // The vertex array remembers its index buffer, so DrawBatch would otherwise read the
    // occluders' indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  }
  // The depth test stays on for the underlay, whose copy at 0.99 lies behind every mark and so
  // leaves the pixels painted here alone. Marking must therefore come before the underlay, and
  // clearing the colour afterwards would wipe the occluders out.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
}

// This sets uniforms of the program in use, so glUseProgram must precede it. While nearerEachQuad_
// is 0, all quads share one depth.
void Renderer::SetPlaces(unsigned program, glm::ivec2 viewSize, float farthest) const {
  glUniform2f(glGetUniformLocation(program, "viewSize"), static_cast<float>(viewSize.x),
              static_cast<float>(viewSize.y));
  glUniform1f(glGetUniformLocation(program, "farthest"), farthest);
  glUniform1f(glGetUniformLocation(program, "nearerEachQuad"), nearerEachQuad_);
}

// A copy costs a GL that runs in software a fraction of what drawing the picture's layers would. It is drawn, not
// blitted, because a blit would copy on this thread. The flush lets the GL's threads start on it while the rest is
// handed over.
void Renderer::DrawUnderlay(const Texture& picture, glm::ivec2 size) {
  const GLuint program = shaders_.Program(kCopyShader);
  if (program == 0) return;
  // The viewport shrinks to what the picture has, as texels are fetched by pixel and none exist
  // beyond its edge: a 1280 by 720 picture in a 1920 by 1080 view fills the bottom left.
  const glm::ivec2 covered = glm::min(picture.Size, size);
  glViewport(0, 0, covered.x, covered.y);
  glUseProgram(program);
  textures_.Bind(picture);
  glDisable(GL_BLEND);
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(vertexArray_);
  glViewport(0, 0, size.x, size.y);
  glFlush();
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 viewSize) {
  const DrawState& state = batch.State;
  const auto plainLook = [](const Vertex& corner) {
    return corner.Gain == 1 && corner.Offset == 0 && corner.Grey == 0;
  };
  const auto quads = list.Quads().subspan(batch.FirstQuad, batch.QuadCount);
  const bool allPlain =
      std::ranges::all_of(quads, [&](const Quad& quad) { return std::ranges::all_of(quad, plainLook); });
  const std::string_view plainShader =
      state.Texture == nullptr ? kColorShader : (allPlain ? kPlainSpriteShader : kSpriteShader);
  const GLuint program = shaders_.Program(state.Material != nullptr ? state.Material->Shader : plainShader);
  if (program == 0) return;
  glUseProgram(program);
  SetPlaces(program, viewSize, kDepthRange / 2);
  if (state.Material != nullptr) ApplyMaterial(*state.Material, program);
  if (state.Texture != nullptr) textures_.Bind(*state.Texture);
  (state.Blended ? glEnable : glDisable)(GL_BLEND);
  glDrawElements(GL_TRIANGLES, batch.QuadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                 Offset(sizeof(GLuint) * kIndicesPerQuad * batch.FirstQuad));
}

void Renderer::ApplyMaterial(const Material& material, unsigned program) {
  const auto location = [program](const std::string& name) { return glGetUniformLocation(program, name.c_str()); };
  // Wrapping keeps the time precise in a long sitting.
  glUniform1f(location("time"), static_cast<float>(std::fmod(GameTime(), 1000)));
  for (const auto& [name, value] : material.Floats) glUniform1f(location(name), value);
  for (const auto& [name, color] : material.Colors) glUniform4fv(location(name), 1, &color.r);
  GLint unit = 0;
  for (const auto& [name, texture] : material.Textures) {
    if (!texture) continue;
    // Unit 0 is left to the batch's own texture, so a material's textures start at unit 1. The
    // sampler overrides the clamping and filtering that the texture was made with.
    glActiveTexture(GL_TEXTURE0 + ++unit);
    textures_.Bind(*texture);
    glBindSampler(unit, mapSamplers_[material.PointFiltering ? 1 : 0]);
    glUniform1i(location(name), unit);
  }
  // TextureStore binds to whichever unit is active, and DrawBatch binds the batch's texture next,
  // which belongs on unit 0.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::gl
