#pragma once

#include <optional>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace brisklet::platform::qt {

// The one web engine profile of the program: off the record (no storage name), so no cache,
// cookies or other files are written. Made on first use and owned by the application object.
// Making it brings the web engine up; before that the program chooses, once, how the engine's
// views are drawn (see softwareDrawing).
QWebEngineProfile* offTheRecordProfile();

// A page on that profile for view, owned by the view. The engine wants every page of a profile
// gone before the profile: when the event loop ends, the views whose pages are still there (a
// window left open or waiting for its deferred delete) are deleted.
QWebEnginePage* newOffTheRecordPage(QWebEngineView* view);
// Whether the web engine's views are drawn without OpenGL. They are when the desktop's OpenGL
// is itself a software rasterizer (Mesa's llvmpipe, softpipe or swrast) or missing: then every
// shader that the engine's compositor and the views' scene graph use would be compiled on the
// processor at each start (the program keeps no shader cache on disk), and drawing through it
// is no faster than the engine's own software compositor. With a hardware driver the views use
// OpenGL as before. Decided on the first call (or by setDrawingDecided); it must come
// before the first web view shows.
bool softwareDrawing();

// What the program decided before the application object was made (prepareWebEngineDrawing in
// engine_drawing.h), if it did; before the first softwareDrawing().
void setDrawingDecided(std::optional<bool> software);

}  // namespace brisklet::platform::qt
