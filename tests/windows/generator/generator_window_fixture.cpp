#include "generator_window_fixture.h"

#include <QApplication>
#include <QWidget>

#include "generator/builtin_texts.h"
#include "support/press.h"

namespace brisklet::windows::generator {

platform::Services GeneratorWindowTest::services() {
  return {forms, messageBox, inputBox, clipboard,  popupMenu,  screen,
          app,   automation, tooltips, connection, checkRunner};
}

void GeneratorWindowTest::open() {
  // The new window is built before the pointer lets go of an old one. Call window.reset() first if
  // two must not exist at once.
  window = std::make_unique<PopupGenerator>(services());
  window->Show();
}

QWidget* GeneratorWindowTest::widget(const std::string& name) {
  const QString objectName = QString::fromStdString(name);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == objectName) return top;
    // Searches all levels below the top widget, and the first match is returned. The result is
    // null when no widget has the name.
    if (auto* found = top->findChild<QWidget*>(objectName)) return found;
  }
  return nullptr;
}

fakes::FakeBrowserObject& GeneratorWindowTest::demoBrowser() {
  if (automation.created.empty()) throw std::logic_error("start-up made no browser object");
  // Stays the first object made, even after Generate or a reopened window creates another.
  return *automation.created.front();
}

void GeneratorWindowTest::press(const std::string& name) { support::Press(form(), name); }

// The control stays enabled after the press, unless its handler locks it again.
void GeneratorWindowTest::pressUnlocked(const std::string& name) {
  control(name).setEnabled(true);
  press(name);
}

std::string GeneratorWindowTest::workedExampleScript() {
  const std::string author(brisklet::generator::kAuthorCredit);
  const std::string site(brisklet::generator::kSiteAddress);
  return "<script language='javascript'>\r\n"
         "<!--\r\n"
         "/********************************************\r\n"
         "AUTHOR:" +
         author +
         "\r\n"
         "URL:" +
         site +
         "\r\n"
         "\r\n"
         "Download your FREE CGI/Perl Scripts today!\r\n"
         "( " +
         site +
         "/scripts.htm )\r\n"
         "****************************************************/\r\n"
         " var tovaPopupWindow=null;\r\n"
         "function tovaPopup(mypage,myname,w,h,pos,infocus){\r\n"
         "if(pos=='random'){\r\n"
         "LeftPosition=(screen.width)?Math.floor(Math.random()*(screen.width-w)):100;\r\n"
         "TopPosition=(screen.height)?Math.floor(Math.random()*((screen.height-h)-75)):100;}\r\n"
         "if(pos=='center'){\r\n"
         "LeftPosition=(screen.width)?(screen.width-w)/2:100;\r\n"
         "TopPosition=(screen.height)?(screen.height-h)/2:100;}\r\n"
         "else if((pos!='center' && pos!='random') || "
         "pos==null){LeftPosition=100;TopPosition=100;}settings='width='+ w + ',height='+ h + "
         "',top=' + TopPosition + ',left=' + LeftPosition + "
         "',location=no,directories=no,menubar=no,toolbar=no,status=no,scrollbars=no,resizable="
         "no,dependent=no';\r\n"
         "tovaPopupWindow=window.open('',myname,settings);\r\n"
         "if(infocus=='front'){tovaPopupWindow.focus();tovaPopupWindow.location='http://';}\r\n"
         "}\r\n"
         "//-->\r\n"
         "</script>";
}

// The fifth argument, the position, is empty. The script then takes its last branch and uses 100
// for both left and top.
std::string GeneratorWindowTest::defaultLink() {
  return "<a href=\"javascript:tovaPopup('http://','tovaWindow','300','400','','front');\">"
         "Click Here</a>";
}

}  // namespace brisklet::windows::generator
