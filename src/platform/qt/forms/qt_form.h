#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/base/twips_scale.h"
#include "platform/qt/controls/qt_menu_item.h"
#include "platform/qt/forms/detail/form_window.h"

namespace brisklet::platform::qt {

// A form on a top-level Qt widget, built afresh from its table at every load. Like the old
// toolkit, reading the form's size, handle or a control loads an unloaded form.
class QtForm : public Form {
 public:
  explicit QtForm(FormDesign design);
  ~QtForm() override;
  QtForm(const QtForm&) = delete;
  QtForm& operator=(const QtForm&) = delete;

  const FormDesign& Design() const override;
  bool IsLoaded() const override;
  void Load() override;
  void Show() override;
  void Unload() override;
  bool IsVisible() const override;

  std::string Caption() const override;
  double Height() const override;
  void setHeight(double twips) override;
  double Width() const override;
  void setWidth(double twips) override;
  std::int32_t hWnd() const override;
  void SetFocus() override;

  std::vector<Control*> Controls() override;
  Control& control(std::string_view name) override;

  // The top-level widget; nullptr while unloaded.
  QWidget* window() const;

 private:
  void build();
  std::unique_ptr<Control> buildControl(const ControlDesign& design);
  void buildMenus();
  // The key presses the named button of the table, "" for none.
  void pressOnKey(const std::string& buttonName, int key, const char* keyName);
  void raiseControlsOverFrames();
  void orderTabsByReading();
  void nameForAssistiveTools();
  void centreOnScreen();
  // Once the window is first framed on the screen: all of it inside the screen's available area,
  // and its designed size (as far as it fits) as the smallest the user may drag it to.
  void keepOnScreen();
  bool unloadNow();
  void tearDown();
  QWidget& loadedWindow() const;
  QSize frameExtra() const;

  FormDesign design_;
  TwipsScale scale_;
  QPointer<FormWindow> window_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<QtMenuItem>> menus_;
  QSize client_;  // the client area it opens with, in pixels: all of every control shows
  std::map<std::string, QWidget*, std::less<>> frames_;
  QObject* enterKeyClicks_ = nullptr;  // owned by the window
  bool shown_ = false;
  bool placed_ = false;  // keepOnScreen() ran for this window
  bool unloading_ = false;
};

}  // namespace brisklet::platform::qt
