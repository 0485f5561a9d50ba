#include "platform/qt/browser/engine_drawing.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>

// The drawing choice made before the application object exists, against a private Xvfb that
// has no other client. No application object here: the choice is made before there is one.
namespace brisklet::platform::qt {
namespace {

// Xvfb on a display of its own choosing (-displayfd); killed with the object.
class PrivateXvfb {
 public:
  PrivateXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~PrivateXvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The program asks the X server about OpenGL hardware on a connection of its own. Were that
// connection closed when the server has no other client, the server would reset, and the
// application's own connection, made next, could come during the reset and fail: the program
// ended at start now and then. The connection stays, so the next client is the server's second.
TEST(WebEngineDrawing, TheXServerIsAskedOnAConnectionThatStaysOpen) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  PrivateXvfb xvfb;
  ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("QT_XCB_GL_INTEGRATION");

  prepareWebEngineDrawing();
  // Xvfb offers no DRI3, DRI2 or NV-GLX: software drawing, and no OpenGL driver for Qt to load.
  EXPECT_EQ(softwareDrawingDecidedAtStart(), std::optional<bool>(true));
  EXPECT_STREQ(std::getenv("QT_XCB_GL_INTEGRATION"), "none");

  xcb_connection_t* next = xcb_connect(xvfb.display().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(next), 0);
  const xcb_setup_t* setup = xcb_get_setup(next);
  // The X server gives client n the resource ids from n times (mask + 1): the first client has
  // mask + 1.
  EXPECT_NE(setup->resource_id_base, setup->resource_id_mask + 1)
      << "the next client is the server's first: the program's own connection was closed";
  xcb_disconnect(next);
}

}  // namespace
}  // namespace brisklet::platform::qt
