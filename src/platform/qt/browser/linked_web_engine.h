#pragma once

namespace brisklet::platform::qt {

class WebEngine;

// The web engine of this build, for the engine library's entry and for programs that link the
// engine in (useWebEngine in web_engine_loader.h).
WebEngine& linkedWebEngine();

}  // namespace brisklet::platform::qt
