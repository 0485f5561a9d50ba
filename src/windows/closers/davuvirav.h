#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/modern_profile.h"
#include "platform/form.h"
#include "platform/services.h"
#include "windows/closers/davuvirav_controls.h"

namespace brisklet::resizer {
class Resizer;
}

namespace brisklet::windows::closers {

// The popup closers window: five check boxes that each write a snippet closing a popup into the
// text area, "Grab Text" to copy it and "Close Window". One instance, shown without blocking;
// every load starts as designed.
class Davuvirav {
 public:
  explicit Davuvirav(const platform::Services& services);
  ~Davuvirav();
  Davuvirav(const Davuvirav&) = delete;
  Davuvirav& operator=(const Davuvirav&) = delete;

  // Loads the window if needed and shows it without blocking; an open window only comes to
  // the front with its contents as they are.
  void Show();
  platform::Form& form();

  // The window's controls, looked up when it last loaded; a logic_error before the first load.
  const DavuviravControls& controls() const;
  // The resizer that keeps the controls in proportion while the window is loaded; its
  // ResizeError runs CResize_ResizeError.
  resizer::Resizer* resizer() { return CResize.get(); }

 private:
  using FixedBoxes = std::array<std::reference_wrapper<platform::CheckBox>, 4>;

  // The handlers of the form's events and of the controls' events.
  void Form_Load();
  void Form_Resize();
  void Form_Unload(int& cancel);
  void CResize_ResizeError(std::int16_t& ErrCode, std::string& ErrDesc);

  void chkCloseWindow_Click();
  void chkClosewindowbtn_Click();
  void chkCloseTimer_Click();
  void chkWindowImage_Click();
  void chkWindowAnywhere_Click();
  void chkModernCode_Click();
  void cmdCopyCode1_Click();
  void cmdCloseWindow_Click();

  void wireControls();
  void fixedBoxClick(platform::CheckBox& box, const FixedBoxes& others,
                     std::string (*instruction)(), std::string (*snippet)(),
                     brisklet::generator::ModernCloser modern);
  // What a box writes: the classic snippet, or with Modern Code ticked the strict-CSP closer
  // as `brisklet-gen --closer ... --profile modern` writes it.
  void writeCloser(std::string (*instruction)(), const std::string& classic,
                   brisklet::generator::ModernCloser modern, std::string_view seconds);
  bool modern() const;
  void focusWindow();
  void clearBoxes(std::initializer_list<std::reference_wrapper<platform::CheckBox>> boxes);

  platform::Services services_;
  std::unique_ptr<platform::Form> form_;
  std::optional<DavuviravControls> controls_;
  std::unique_ptr<resizer::Resizer> CResize;
  // The text last typed for the timer; kept until the next timer question.
  std::string timerAnswer_;
};

}  // namespace brisklet::windows::closers
