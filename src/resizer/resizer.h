#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "resizer/r_object.h"
#include "resizer/r_objects.h"

namespace brisklet::resizer {

// What a window tells the user when its resizer raises ResizeError.
inline constexpr std::string_view kResizeErrorMessage = "Resize Error";

// Keeps a window's controls in proportion to the window. The first Resize records where every
// control is and how large the window is; every Resize then places and sizes each recorded
// control from its recorded geometry and the ratios of the window's present outer size to the
// recorded one, down and across separately, so rounding never accumulates. A window owns one
// and hands itself to Resize from its resize notification.
class Resizer {
 public:
  Resizer() = default;
  Resizer(const Resizer&) = delete;
  Resizer& operator=(const Resizer&) = delete;

  // Do the resize. Every step is guarded on its own: a failing platform call only skips that
  // step. False, after ResizeError, when nothing is recorded yet and srcContainer is not a form.
  bool Resize(platform::Object* srcContainer);

  // ResizeError. ErrDesc is "RError: " followed by the description of the error current at
  // that moment, ErrCode that error's number; the current error is the last platform failure a
  // guarded step of the same Resize call caught, and with none they are "RError: " and 0.
  std::function<void(std::int16_t& ErrCode, std::string& ErrDesc)> onResizeError;

 private:
  struct CaughtError {
    int number = 0;
    std::string description;
  };

  bool RecordControls(platform::Object* srcContainer);
  template <class Step>
  void guarded(Step&& step);

  rObjects objRecords;
  std::shared_ptr<rObject> objCurrent;
  std::int32_t lOrigHeight = 0;
  std::int32_t lOrigWidth = 0;
  std::int32_t lNewHeight = 0;
  std::int32_t lNewWidth = 0;
  // Until a ratio can be worked out (a window recorded without a readable size), controls are
  // placed at their recorded geometry rather than collapsed to nothing.
  float sngWidthRatio = 1;
  float sngHeightRatio = 1;
  bool bRecorded = false;
  CaughtError currentError_;
};

}  // namespace brisklet::resizer
