/*
 * Keeps a form as plain fields plus one owning list of controls, check boxes and menu items.
 * Loading, showing and unloading flip two flags around the optional hooks, and the controls
 * outlive an unload. Walking the list needs a loaded form, while lookup by name works in either
 * state.
 */
#include "support/fake_form.h"

#include <stdexcept>
#include <utility>

#include "platform/platform_error.h"

namespace brisklet::fakes {
namespace {

constexpr std::int32_t kFormHandleBase = 100000;

// The counter is shared by all forms, so the first gets 100001, the next 100002.
std::int32_t nextFormHandle() {
  static std::int32_t last = kFormHandleBase;
  return ++last;
}

}  // namespace

FakeForm::FakeForm(std::string name, double width, double height)
    : width_(width), height_(height), handle_(nextFormHandle()) {
  // Copied before the next line moves from name; swapping the two could leave the name empty.
  design_.name = name;
  design_.caption = std::move(name);
}

FakeForm::FakeForm(platform::FormDesign design, double width, double height)
    : design_(std::move(design)), width_(width), height_(height), handle_(nextFormHandle()) {}

FakeControl& FakeForm::addControl(std::string name, platform::Rect rect) {
  auto control = std::make_unique<FakeControl>(std::move(name), rect);
  // Taken before ownership moves into the list. The control lives on the heap, so the reference
  // survives the vector's growth.
  FakeControl& added = *control;
  controls_.push_back(std::move(control));
  return added;
}

FakeCheckBox& FakeForm::addCheckBox(std::string name, std::string caption) {
  auto box = std::make_unique<FakeCheckBox>(std::move(name), platform::Rect{}, std::move(caption));
  FakeCheckBox& added = *box;
  controls_.push_back(std::move(box));
  return added;
}

FakeMenuItem& FakeForm::addMenuItem(std::string name, std::string caption) {
  auto item = std::make_unique<FakeMenuItem>(std::move(name), std::move(caption));
  FakeMenuItem& added = *item;
  controls_.push_back(std::move(item));
  return added;
}

void FakeForm::resizeTo(double width, double height) {
  width_ = width;
  height_ = height;
  // Runs after both sizes are set, so the handler never sees a half-changed size; setWidth and
  // setHeight do not run it.
  if (onResize) onResize();
}

void FakeForm::Load() {
  if (loaded_) return;
  // Set before the hook, so a Load or Show inside onLoad does not run it again.
  loaded_ = true;
  if (onLoad) onLoad();
}

void FakeForm::Show() {
  Load();
  visible_ = true;
}

void FakeForm::Unload() {
  int cancel = 0;
  if (onUnload) onUnload(cancel);
  // A nonzero cancel left by the hook keeps the form loaded and its visibility unchanged.
  if (cancel != 0) return;
  loaded_ = false;
  visible_ = false;
}

double FakeForm::Height() const {
  if (failSizeReads_) {
    throw platform::PlatformError(platform::kErrPropertyNotFound, "Height cannot be read");
  }
  return height_;
}

double FakeForm::Width() const {
  if (failSizeReads_) {
    throw platform::PlatformError(platform::kErrPropertyNotFound, "Width cannot be read");
  }
  return width_;
}

std::vector<platform::Control*> FakeForm::Controls() {
  if (!loaded_ || failControls_) {
    throw platform::PlatformError(platform::kErrInvalidProcedureCall,
                                  "The controls cannot be walked");
  }
  std::vector<platform::Control*> controls;
  controls.reserve(controls_.size());
  for (const auto& control : controls_) controls.push_back(control.get());
  return controls;
}

// With duplicate names the first added wins. No match throws logic_error, which a handler for
// PlatformError would not swallow.
platform::Control& FakeForm::control(std::string_view name) {
  for (const auto& control : controls_) {
    try {
      if (control->Name() == name) return *control;
    } catch (const platform::PlatformError&) {
      // A control whose name was made missing cannot be looked up.
    }
  }
  throw std::logic_error("no control named " + std::string(name));
}

}  // namespace brisklet::fakes
