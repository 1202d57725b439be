/*
 * Opens an EGL display without surfaces, creates an OpenGL ES 3 context on it and makes that
 * current on the calling thread. Failure at any step ends in the same exception.
 */
#include "platform/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/render/software_threads.h"

namespace brawnik {

OffscreenContext::OffscreenContext() {
  BoundSoftwareDrawingThreads();
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    // No config is needed, because the context never draws to an EGL surface. If an earlier step
    // failed, context_ stays null and the check below throws.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error(fmt::format("Cannot start OpenGL ES 3 without a window (EGL error {:#x})", eglGetError()));
  }
}

// The display stays open: the whole process shares it, and loading the driver again would be slow.
OffscreenContext::~OffscreenContext() {
  // Lets go of the context when it is the current one; another that has become current since then
  // is left alone.
  if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace brawnik
