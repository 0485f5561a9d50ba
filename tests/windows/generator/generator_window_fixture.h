#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "fake_app_services.h"
#include "fake_automation.h"
#include "fake_check_runner.h"
#include "fake_clipboard.h"
#include "fake_connection_services.h"
#include "fake_input_box.h"
#include "fake_message_box.h"
#include "fake_popup_menu.h"
#include "fake_screen.h"
#include "fake_tooltip_windows.h"
#include "platform/form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "platform/services.h"
#include "windows/generator/popup_generator.h"

class QWidget;

namespace brisklet::windows::generator {

// The generator window on real Qt widgets, with every other service a recording fake.
class GeneratorWindowTest : public ::testing::Test {
 protected:
  platform::Services services();
  // Builds and shows the window, which runs its start-up.
  void open();

  platform::Form& form() { return window->form(); }
  platform::TextBox& textBox(const std::string& name) { return form().textBox(name); }
  platform::CheckBox& checkBox(const std::string& name) { return form().checkBox(name); }
  platform::Control& control(const std::string& name) { return form().control(name); }
  // The widget the Qt layer built for a control.
  QWidget* widget(const std::string& name);
  // The browser object start-up made.
  fakes::FakeBrowserObject& demoBrowser();
  // Clicks the control as the user does (support::Press): a button, a box, a text box or a
  // menu item; the click runs whatever the window wired to it. A disabled control fails the
  // call, as no click reaches it.
  void press(const std::string& name);
  void pressGenerate() { press("cmdBuildcode"); }
  // For a handler's own rule in a state whose locks keep the user out of it: unlocks the
  // control, then presses it.
  void pressUnlocked(const std::string& name);
  // The default script with this program's credit and site.
  static std::string workedExampleScript();
  static std::string defaultLink();

  platform::qt::QtFormFactory forms;
  fakes::FakeMessageBox messageBox;
  fakes::FakeInputBox inputBox;
  fakes::FakeClipboard clipboard;
  fakes::FakePopupMenu popupMenu;
  fakes::FakeScreen screen;
  fakes::FakeAppServices app;
  fakes::FakeAutomation automation;
  fakes::FakeTooltipWindows tooltips;
  fakes::FakeConnectionServices connection;
  fakes::FakeCheckRunner checkRunner;
  std::unique_ptr<PopupGenerator> window;
};

}  // namespace brisklet::windows::generator
