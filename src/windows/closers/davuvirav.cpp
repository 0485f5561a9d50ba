#include "windows/closers/davuvirav.h"

#include <array>
#include <functional>
#include <stdexcept>

#include "generator/closer_texts.h"
#include "platform/dialogs.h"
#include "platform/platform_error.h"
#include "resizer/resizer.h"
#include "windows/closers/davuvirav_design.h"

namespace brisklet::windows::closers {

namespace gen = brisklet::generator;

namespace {

constexpr std::string_view kTimerPrompt =
    "Please enter the number of seconds you would the window to remain open";
constexpr std::string_view kTimerTitle = "Enter the time for which the window remains open";
constexpr std::string_view kTimerDefault = "12";
constexpr std::string_view kNotCopied = "The text could not be copied to the clipboard.";
constexpr std::string_view kModernInstruction =
    "Instructions: Put the first line in the popup window's page (click anywhere and the timer: "
    "as its <BODY> tag) and the <script> once in that page, with the page's nonce for NONCE, or "
    "save what it holds as popup-close.js and load that. ";

}  // namespace

Davuvirav::Davuvirav(const platform::Services& services)
    : services_(services), form_(services.forms.CreateForm(DavuviravDesign())) {
  // The form builds its controls afresh on every load: they are looked up and wired there.
  form_->onLoad = [this] {
    // This replaces the references of an earlier load, whose controls the form has since rebuilt.
    // It has to come first, because wireControls reaches the controls through it.
    controls_.emplace(*form_);
    wireControls();
    Form_Load();
  };
  form_->onResize = [this] { Form_Resize(); };
  form_->onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Davuvirav::~Davuvirav() = default;

void Davuvirav::Show() { form_->Show(); }

platform::Form& Davuvirav::form() { return *form_; }

const DavuviravControls& Davuvirav::controls() const {
  if (!controls_) throw std::logic_error("Davuvirav: the window has not been loaded");
  return *controls_;
}

void Davuvirav::wireControls() {
  controls_->chkCloseWindow.onClick = [this] { chkCloseWindow_Click(); };
  controls_->chkClosewindowbtn.onClick = [this] { chkClosewindowbtn_Click(); };
  controls_->chkCloseTimer.onClick = [this] { chkCloseTimer_Click(); };
  controls_->chkWindowImage.onClick = [this] { chkWindowImage_Click(); };
  controls_->chkWindowAnywhere.onClick = [this] { chkWindowAnywhere_Click(); };
  controls_->chkModernCode.onClick = [this] { chkModernCode_Click(); };
  controls_->cmdCopyCode1.onClick = [this] { cmdCopyCode1_Click(); };
  controls_->cmdCloseWindow.onClick = [this] { cmdCloseWindow_Click(); };
}

void Davuvirav::Form_Load() {
  CResize = std::make_unique<resizer::Resizer>();
  CResize->onResizeError = [this](std::int16_t& ErrCode, std::string& ErrDesc) {
    CResize_ResizeError(ErrCode, ErrDesc);
  };
}

void Davuvirav::Form_Resize() {
  // CResize is null until Form_Load has run and again after Form_Unload, so a resize event at
  // those times does nothing.
  if (CResize) CResize->Resize(form_.get());
}

void Davuvirav::Form_Unload(int& /*cancel*/) { CResize.reset(); }

void Davuvirav::CResize_ResizeError(std::int16_t& /*ErrCode*/, std::string& /*ErrDesc*/) {
  services_.messageBox.Show(std::string(resizer::kResizeErrorMessage));
}

void Davuvirav::chkCloseWindow_Click() {
  const DavuviravControls& c = *controls_;
  fixedBoxClick(c.chkCloseWindow,
                {c.chkClosewindowbtn, c.chkCloseTimer, c.chkWindowImage, c.chkWindowAnywhere},
                &gen::LinkInstruction, &gen::LinkSnippet, gen::ModernCloser::Link);
}

void Davuvirav::chkClosewindowbtn_Click() {
  const DavuviravControls& c = *controls_;
  fixedBoxClick(c.chkClosewindowbtn,
                {c.chkCloseWindow, c.chkCloseTimer, c.chkWindowImage, c.chkWindowAnywhere},
                &gen::ButtonInstruction, &gen::ButtonSnippet, gen::ModernCloser::Button);
}

void Davuvirav::chkWindowImage_Click() {
  const DavuviravControls& c = *controls_;
  fixedBoxClick(c.chkWindowImage,
                {c.chkClosewindowbtn, c.chkCloseTimer, c.chkCloseWindow, c.chkWindowAnywhere},
                &gen::ImageInstruction, &gen::ImageSnippet, gen::ModernCloser::Image);
}

void Davuvirav::chkWindowAnywhere_Click() {
  const DavuviravControls& c = *controls_;
  fixedBoxClick(c.chkWindowAnywhere,
                {c.chkClosewindowbtn, c.chkCloseTimer, c.chkCloseWindow, c.chkWindowImage},
                &gen::AnywhereInstruction, &gen::AnywhereSnippet, gen::ModernCloser::Page);
}

// One of the four boxes with a fixed snippet: it clears the others, in the order given, and
// writes its instruction and snippet.
void Davuvirav::fixedBoxClick(platform::CheckBox& box, const FixedBoxes& others,
                              std::string (*instruction)(), std::string (*snippet)(),
                              gen::ModernCloser modern) {
  focusWindow();
  if (box.Value() == 0) {
    // Clearing a box leaves its snippet in the text area for the user to grab.
    controls_->lblInstruction.setCaption(gen::ClearedInstruction());
    return;
  }
  // A checked box among the others runs its own handler here and resets the instruction,
  // which is written again below.
  for (platform::CheckBox& other : others) other.setValue(0);
  writeCloser(instruction, snippet(), modern, {});
}

void Davuvirav::writeCloser(std::string (*instruction)(), const std::string& classic,
                            gen::ModernCloser modern, std::string_view seconds) {
  if (!this->modern()) {
    controls_->lblInstruction.setCaption(instruction());
    controls_->txtHTML1.setText(classic);
    return;
  }
  controls_->lblInstruction.setCaption(std::string(kModernInstruction));
  controls_->txtHTML1.setText(gen::ModernCloserText(modern, seconds, gen::ScriptPlacement{}));
}

bool Davuvirav::modern() const { return controls_->chkModernCode.Value() == 1; }

// The mark changes the style of what the next box writes, and of the snippet of a box that is
// ticked now, so the text area never shows one style under the other's mark.
void Davuvirav::chkModernCode_Click() {
  const DavuviravControls& c = *controls_;
  focusWindow();
  if (c.chkCloseWindow.Value() == 1) {
    writeCloser(&gen::LinkInstruction, gen::LinkSnippet(), gen::ModernCloser::Link, {});
  } else if (c.chkClosewindowbtn.Value() == 1) {
    writeCloser(&gen::ButtonInstruction, gen::ButtonSnippet(), gen::ModernCloser::Button, {});
  } else if (c.chkWindowImage.Value() == 1) {
    writeCloser(&gen::ImageInstruction, gen::ImageSnippet(), gen::ModernCloser::Image, {});
  } else if (c.chkWindowAnywhere.Value() == 1) {
    writeCloser(&gen::AnywhereInstruction, gen::AnywhereSnippet(), gen::ModernCloser::Page, {});
  }
}

void Davuvirav::chkCloseTimer_Click() {
  const DavuviravControls& c = *controls_;
  platform::CheckBox& timer = c.chkCloseTimer;
  if (timer.Value() == 1) {
    focusWindow();
    clearBoxes({c.chkClosewindowbtn, c.chkCloseWindow, c.chkWindowImage, c.chkWindowAnywhere});
    timerAnswer_ = services_.inputBox.Ask(std::string(kTimerPrompt), std::string(kTimerTitle),
                                          std::string(kTimerDefault));
    // An empty or non-numeric answer (Cancel included) is no request at all: nothing is said.
    switch (gen::JudgeSeconds(timerAnswer_)) {
      case gen::SecondsVerdict::NotANumber:
        break;
      case gen::SecondsVerdict::TooLong:
        services_.messageBox.Show(std::string(gen::TooLongMessage()));
        timer.setValue(0);
        break;
      case gen::SecondsVerdict::Accepted: {
        platform::Label& instruction = c.lblInstruction;
        instruction.setFontName("Arial");
        instruction.setFontSize(9);
        writeCloser(&gen::TimerInstruction, gen::TimerScript(timerAnswer_),
                    gen::ModernCloser::Timer, timerAnswer_);
        break;
      }
      case gen::SecondsVerdict::NotPositive:
        services_.messageBox.Show(std::string(gen::NotPositiveMessage()));
        timer.setValue(0);
        break;
    }
    // The timer box never stays checked, so the next click asks again.
    clearBoxes({c.chkClosewindowbtn, c.chkCloseWindow, c.chkWindowImage, c.chkWindowAnywhere,
                c.chkCloseTimer});
  }
  focusWindow();
}

void Davuvirav::cmdCopyCode1_Click() {
  platform::TextBox& text = controls_->txtHTML1;
  platform::passOver([&] { text.SetFocus(); });
  // The clipboard is filled from SelText, so the selection must cover the whole text first: ten
  // characters give start 0 and length 10.
  text.setSelStart(0);
  text.setSelLength(text.TextLength());
  try {
    services_.clipboard.SetText(text.SelText());
  } catch (const platform::PlatformError& error) {
    // Only the clipboard's own error becomes a message; every other platform error goes on to the
    // caller.
    if (error.Number() != platform::kErrClipboard) throw;
    services_.messageBox.Show(std::string(kNotCopied));
  }
}

// Unloading runs Form_Unload, which drops the resizer. The form object stays, so a later Show can
// load the window again.
void Davuvirav::cmdCloseWindow_Click() { form_->Unload(); }

void Davuvirav::focusWindow() {
  platform::passOver([&] { form_->SetFocus(); });
}

void Davuvirav::clearBoxes(
    std::initializer_list<std::reference_wrapper<platform::CheckBox>> boxes) {
  for (platform::CheckBox& box : boxes) box.setValue(0);
}

}  // namespace brisklet::windows::closers
