// The entry of the engine library, brisklet-web-engine: the only name it exports.

#include <QtGlobal>

#include "platform/qt/browser/linked_web_engine.h"
#include "platform/qt/browser/web_engine.h"

extern "C" Q_DECL_EXPORT brisklet::platform::qt::WebEngine* brisklet_web_engine(
    int interfaceVersion) {
  using namespace brisklet::platform::qt;
  if (interfaceVersion != kWebEngineInterface) return nullptr;
  return &linkedWebEngine();
}
