#pragma once

#include <optional>

namespace brisklet::platform::qt {

// Called before the application object is made; loads nothing of the web engine. Puts off
// making the OpenGL context that Qt shares with the web engine (which loads the OpenGL driver,
// the longest step of a start) until the engine comes up, after the first window has been
// painted: Qt and the engine each make it with the application unless one is set already, and
// this sets one that is not made yet. On an X server without OpenGL hardware, or a Wayland
// compositor (QT_QPA_PLATFORM=wayland) without buffers in graphics memory, it decides for
// software drawing at once (see softwareDrawing in off_the_record_profile.h) and keeps Qt from
// loading the OpenGL driver at all, unless QT_XCB_GL_INTEGRATION or
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION says otherwise.
void prepareWebEngineDrawing();

// What prepareWebEngineDrawing decided: true for software drawing, nullopt when it did not run
// or had no X server or Wayland compositor to ask.
std::optional<bool> softwareDrawingDecidedAtStart();

}  // namespace brisklet::platform::qt
