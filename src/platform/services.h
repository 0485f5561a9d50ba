#pragma once

namespace brisklet::platform {

class FormFactory;
class MessageBox;
class InputBox;
class Clipboard;
class PopupMenuService;
class Screen;
class AppServices;
class Automation;
class TooltipWindows;
class ConnectionServices;
class CheckRunner;

// The services a window is built with. app/ passes the Qt implementations; tests pass fakes.
struct Services {
  FormFactory& forms;
  MessageBox& messageBox;
  InputBox& inputBox;
  Clipboard& clipboard;
  PopupMenuService& popupMenu;
  Screen& screen;
  AppServices& app;
  Automation& automation;
  TooltipWindows& tooltips;
  ConnectionServices& connection;
  CheckRunner& checkRunner;
};

}  // namespace brisklet::platform
