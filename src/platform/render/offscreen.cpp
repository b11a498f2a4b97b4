/*
 * Opens a GL context without a window and draws lists into a framebuffer of its own, from which
 * the picture can be read back. Get makes the context current before it constructs the object,
 * since the constructor already makes GL calls. Draw fits the buffers to the list's screen, and
 * Read uses the size that Draw left.
 */
#include "platform/render/offscreen.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/gl/renderer.h"

namespace platform {
namespace {

bool MakeContextCurrent() {
  // The extension belongs to EGL itself rather than to a display, so it can be asked for before
  // there is one. It must be there before the surfaceless platform is used below.
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return false;
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (eglInitialize(display, nullptr, nullptr) == EGL_FALSE || eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) return false;
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // No config is needed, because the context is made current without a surface and draws only into
  // framebuffer objects.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
}

}  // namespace

// The context is current only on the thread that makes the first call. A failure is remembered as
// well: later calls return null without another try.
Offscreen* Offscreen::Get() {
  // Never destroyed: the GL driver may be gone before static destructors run.
  static Offscreen* const only = MakeContextCurrent() ? new Offscreen : nullptr;
  return only;
}

Offscreen::Offscreen() : renderer_(std::make_unique<gl::Renderer>()) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glGenRenderbuffers(1, &depthBuffer_);
}

void Offscreen::Draw(const DrawList& list) {
  // One picture at a time is in the GL's hands, as in a window.
  glFinish();
  // Storage is made anew only when the screen's size changes. The size starts at zero, so the
  // first real picture allocates it.
  if (size_ != list.ScreenSize()) {
    size_ = list.ScreenSize();
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  renderer_->Draw(list, framebuffer_);
}

Bitmap Offscreen::Read() const {
  Bitmap picture(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  // GL gives the bottom row first.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size_.x, &picture.At(0, size_.y - 1 - y));
  }
  return picture;
}

}  // namespace platform
