#pragma once

#include "engine/engine_harness.h"

namespace brisklet::engine {

// The harness's default InputDriver: clicks through script, with the selected element's
// click(). The page gets a click event that is not trusted and carries no user gesture, so a
// browser's popup rules treat it as script, not as the user.
class ScriptClickDriver : public InputDriver {
 public:
  void attach(QWebEnginePage& page) override;
  void detach(QWebEnginePage& page) override;
  void click(QWebEnginePage& page, Point point, const std::string& selector) override;
  bool isRealInput() const override;
};

}  // namespace brisklet::engine
