#include "resizer/resizer.h"

#include "platform/control.h"
#include "platform/conversions.h"
#include "platform/form.h"
#include "platform/platform_error.h"

namespace brisklet::resizer {
namespace {

using platform::PlatformError;
using platform::RoundToInt32;

constexpr int kErrDivisionByZero = 11;

// Once recorded, later calls may be handed anything; the steps that need a window then fail
// like any other platform call.
platform::Form& asForm(platform::Object* object) {
  auto* form = dynamic_cast<platform::Form*>(object);
  if (form == nullptr) {
    throw PlatformError(platform::kErrPropertyNotFound, "The object is not a window");
  }
  return *form;
}

// A window recorded without a size has no ratio: the step fails and the previous ratio stays.
float ratio(std::int32_t present, std::int32_t recorded) {
  if (recorded == 0) throw PlatformError(kErrDivisionByZero, "Division by zero");
  return static_cast<float>(static_cast<double>(present) / recorded);
}

// Handed to the control unrounded: the toolkit converts it to its own unit.
double scaled(float ratio, std::int32_t recorded) { return static_cast<double>(ratio) * recorded; }

}  // namespace

template <class Step>
void Resizer::guarded(Step&& step) {
  try {
    step();
  } catch (const PlatformError& error) {
    currentError_ = {error.Number(), error.Description()};
  }
}

bool Resizer::RecordControls(platform::Object* srcContainer) {
  if (!platform::IsForm(srcContainer)) {
    bRecorded = false;
    return false;
  }
  platform::Form& form = asForm(srcContainer);
  guarded([&] { lOrigHeight = RoundToInt32(form.Height()); });
  guarded([&] { lOrigWidth = RoundToInt32(form.Width()); });
  guarded([&] {
    for (platform::Control* control : form.Controls()) {
      // A control without geometry (a menu item) or with a name already recorded gets no record.
      guarded([&] {
        const std::int32_t width = RoundToInt32(control->Width());
        const std::int32_t height = RoundToInt32(control->Height());
        const std::int32_t top = RoundToInt32(control->Top());
        const std::int32_t left = RoundToInt32(control->Left());
        const std::string name = control->Name();
        objRecords.Add(width, height, top, left, name);
      });
    }
  });
  bRecorded = true;
  return true;
}

bool Resizer::Resize(platform::Object* srcContainer) {
  currentError_ = {};
  if (!bRecorded && !RecordControls(srcContainer)) {
    auto errCode = static_cast<std::int16_t>(currentError_.number);
    std::string errDesc = "RError: " + currentError_.description;
    if (onResizeError) onResizeError(errCode, errDesc);
    return false;
  }
  // A size that cannot be read keeps the previous call's value (and ratio).
  guarded([&] { lNewHeight = RoundToInt32(asForm(srcContainer).Height()); });
  guarded([&] { lNewWidth = RoundToInt32(asForm(srcContainer).Width()); });
  guarded([&] { sngHeightRatio = ratio(lNewHeight, lOrigHeight); });
  guarded([&] { sngWidthRatio = ratio(lNewWidth, lOrigWidth); });
  guarded([&] {
    for (platform::Control* control : asForm(srcContainer).Controls()) {
      // A control whose name cannot be read, or that has no record, is left alone.
      guarded([&] {
        const std::string name = control->Name();
        if (!objRecords.Exists(name)) return;
        objCurrent = objRecords.Item(name);
        guarded([&] { control->setHeight(scaled(sngHeightRatio, objCurrent->oHeight())); });
        guarded([&] { control->setWidth(scaled(sngWidthRatio, objCurrent->oWidth())); });
        guarded([&] { control->setTop(scaled(sngHeightRatio, objCurrent->oTop())); });
        guarded([&] { control->setLeft(scaled(sngWidthRatio, objCurrent->oLeft())); });
      });
    }
  });
  return true;
}

}  // namespace brisklet::resizer
