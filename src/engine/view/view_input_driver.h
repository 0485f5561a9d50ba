#pragma once

#include <map>
#include <memory>

#include "engine/engine_harness.h"

class QWebEngineView;

namespace brisklet::engine {

// An InputDriver with real input: every page the harness makes is shown in a QWebEngineView
// of its own (800 x 600, on whatever platform the application runs, offscreen included), and a
// click is a mouse press and release sent to the view's render widget, the way a user's click
// arrives. The page sees a trusted click with a user gesture. Needs a QApplication.
class ViewInputDriver : public InputDriver {
 public:
  ViewInputDriver();
  ~ViewInputDriver() override;

  void attach(QWebEnginePage& page) override;
  void detach(QWebEnginePage& page) override;
  void click(QWebEnginePage& page, Point point, const std::string& selector) override;
  bool isRealInput() const override;

 private:
  std::map<QWebEnginePage*, std::unique_ptr<QWebEngineView>> views_;
};

}  // namespace brisklet::engine
