#pragma once

#include <QApplication>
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
#include "windows/closers/davuvirav.h"
#include "windows/generator/popup_generator.h"

namespace brisklet::bench {

// Both real windows shown (Qt forms, fake dialogs and services), for the benchmarks that type or
// paste into their text boxes.
struct ShownWindows {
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
  platform::Services services{forms, messageBox, inputBox, clipboard,  popupMenu,  screen,
                              app,   automation, tooltips, connection, checkRunner};
  windows::generator::PopupGenerator generator{services};
  windows::closers::Davuvirav closers{services};

  ShownWindows() {
    generator.Show();
    closers.Show();
    QApplication::processEvents();
  }

  // The form a text box is on: the closers' text area, or a box of the generator.
  platform::Form& formOf(const std::string& box) {
    return box == "txtHTML1" ? closers.form() : generator.form();
  }
};

}  // namespace brisklet::bench
