#include "windows/closers/davuvirav.h"

#include <array>

#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/platform_error.h"
#include "resizer/resizer.h"
#include "windows/closers/closer_texts.h"
#include "windows/closers/davuvirav_design.h"

namespace brisklet::closers {

// One of the four boxes with a fixed snippet: the boxes it clears, in the order it clears them,
// and what it writes.
struct Davuvirav::FixedBox {
  std::string_view name;
  std::array<std::string_view, 4> others;
  std::string (*instruction)();
  std::string (*snippet)();
};

namespace {

constexpr std::string_view kTimerPrompt =
    "Please enter the number of seconds you would the window to remain open";
constexpr std::string_view kTimerTitle = "Enter the time for which the window remains open";
constexpr std::string_view kTimerDefault = "12";
constexpr std::string_view kResizeError = "Resize Error";
constexpr std::string_view kNotCopied = "The text could not be copied to the clipboard.";

}  // namespace

Davuvirav::Davuvirav(const platform::Services& services)
    : services_(services), form_(services.forms.CreateForm(DavuviravDesign())) {
  form_->onLoad = [this] { Form_Load(); };
  form_->onResize = [this] { Form_Resize(); };
  form_->onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Davuvirav::~Davuvirav() = default;

void Davuvirav::Show() { form_->Show(); }

platform::Form& Davuvirav::form() { return *form_; }

void Davuvirav::Form_Load() {
  // Controls are built afresh on every load, so their handlers are wired here.
  form_->checkBox("chkCloseWindow").onClick = [this] { chkCloseWindow_Click(); };
  form_->checkBox("chkClosewindowbtn").onClick = [this] { chkClosewindowbtn_Click(); };
  form_->checkBox("chkCloseTimer").onClick = [this] { chkCloseTimer_Click(); };
  form_->checkBox("chkWindowImage").onClick = [this] { chkWindowImage_Click(); };
  form_->checkBox("chkWindowAnywhere").onClick = [this] { chkWindowAnywhere_Click(); };
  form_->commandButton("cmdCopyCode1").onClick = [this] { cmdCopyCode1_Click(); };
  form_->commandButton("cmdCloseWindow").onClick = [this] { cmdCloseWindow_Click(); };

  CResize = std::make_unique<resizer::Resizer>();
  CResize->onResizeError = [this](std::int16_t& ErrCode, std::string& ErrDesc) {
    CResize_ResizeError(ErrCode, ErrDesc);
  };
}

void Davuvirav::Form_Resize() {
  if (CResize) CResize->Resize(form_.get());
}

void Davuvirav::Form_Unload(int& /*cancel*/) { CResize.reset(); }

void Davuvirav::CResize_ResizeError(std::int16_t& /*ErrCode*/, std::string& /*ErrDesc*/) {
  services_.messageBox.Show(std::string(kResizeError));
}

void Davuvirav::chkCloseWindow_Click() {
  static const FixedBox box{
      "chkCloseWindow",
      {"chkClosewindowbtn", "chkCloseTimer", "chkWindowImage", "chkWindowAnywhere"},
      &LinkInstruction,
      &LinkSnippet};
  fixedBoxClick(box);
}

void Davuvirav::chkClosewindowbtn_Click() {
  static const FixedBox box{
      "chkClosewindowbtn",
      {"chkCloseWindow", "chkCloseTimer", "chkWindowImage", "chkWindowAnywhere"},
      &ButtonInstruction,
      &ButtonSnippet};
  fixedBoxClick(box);
}

void Davuvirav::chkWindowImage_Click() {
  static const FixedBox box{
      "chkWindowImage",
      {"chkClosewindowbtn", "chkCloseTimer", "chkCloseWindow", "chkWindowAnywhere"},
      &ImageInstruction,
      &ImageSnippet};
  fixedBoxClick(box);
}

void Davuvirav::chkWindowAnywhere_Click() {
  static const FixedBox box{
      "chkWindowAnywhere",
      {"chkClosewindowbtn", "chkCloseTimer", "chkCloseWindow", "chkWindowImage"},
      &AnywhereInstruction,
      &AnywhereSnippet};
  fixedBoxClick(box);
}

void Davuvirav::fixedBoxClick(const FixedBox& box) {
  focusWindow();
  if (form_->checkBox(box.name).Value() == 0) {
    // Clearing a box leaves its snippet in the text area for the user to grab.
    form_->label("lblInstruction").setCaption(ClearedInstruction());
    return;
  }
  // A checked box among the others runs its own handler here and resets the instruction,
  // which is written again below.
  for (std::string_view other : box.others) form_->checkBox(other).setValue(0);
  form_->label("lblInstruction").setCaption(box.instruction());
  form_->textBox("txtHTML1").setText(box.snippet());
}

void Davuvirav::chkCloseTimer_Click() {
  platform::CheckBox& timer = form_->checkBox("chkCloseTimer");
  if (timer.Value() == 1) {
    focusWindow();
    clearBoxes({"chkClosewindowbtn", "chkCloseWindow", "chkWindowImage", "chkWindowAnywhere"});
    timerAnswer_ = services_.inputBox.Ask(std::string(kTimerPrompt), std::string(kTimerTitle),
                                          std::string(kTimerDefault));
    // An empty or non-numeric answer (Cancel included) is no request at all: nothing is said.
    if (!timerAnswer_.empty() && platform::IsNumeric(timerAnswer_)) {
      const double seconds = platform::LeadingNumber(timerAnswer_);
      if (seconds > kLongestStaySeconds) {
        services_.messageBox.Show(std::string(TooLongMessage()));
        timer.setValue(0);
      } else if (seconds > 0) {
        platform::Label& instruction = form_->label("lblInstruction");
        instruction.setFontName("Arial");
        instruction.setFontSize(9);
        instruction.setCaption(TimerInstruction());
        form_->textBox("txtHTML1").setText(TimerScript(timerAnswer_));
      } else {
        services_.messageBox.Show(std::string(NotPositiveMessage()));
        timer.setValue(0);
      }
    }
    // The timer box never stays checked, so the next click asks again.
    clearBoxes({"chkClosewindowbtn", "chkCloseWindow", "chkWindowImage", "chkWindowAnywhere",
                "chkCloseTimer"});
  }
  focusWindow();
}

void Davuvirav::cmdCopyCode1_Click() {
  platform::TextBox& text = form_->textBox("txtHTML1");
  platform::passOver([&] { text.SetFocus(); });
  text.setSelStart(0);
  text.setSelLength(text.TextLength());
  try {
    services_.clipboard.SetText(text.SelText());
  } catch (const platform::PlatformError& error) {
    if (error.Number() != platform::kErrClipboard) throw;
    services_.messageBox.Show(std::string(kNotCopied));
  }
}

void Davuvirav::cmdCloseWindow_Click() { form_->Unload(); }

void Davuvirav::focusWindow() {
  platform::passOver([&] { form_->SetFocus(); });
}

void Davuvirav::clearBoxes(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) form_->checkBox(name).setValue(0);
}

}  // namespace brisklet::closers
