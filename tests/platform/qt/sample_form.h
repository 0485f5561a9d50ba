#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "platform/form.h"
#include "platform/qt/forms/qt_form_factory.h"

namespace brisklet::platform::qt {

// A small window with one control of every kind, a frame with contents, a check box over the
// frame and a hidden pop-up menu.
FormDesign sampleFormDesign();

// The sample window, shown; its widgets found by control name.
class SampleFormTest : public ::testing::Test {
 protected:
  SampleFormTest();

  template <class W = QWidget>
  W* widget(const char* name) const {
    return window()->findChild<W*>(QString::fromLatin1(name));
  }
  QWidget* window() const;
  // Lets the event loop finish what an unload left for it.
  static void deliverDeferredDeletes();

  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

}  // namespace brisklet::platform::qt
