#pragma once

#include "platform/form.h"

namespace brisklet::platform::qt {

// Makes QtForms. Needs a QApplication; the windows' font names are mapped to the metric-
// compatible fonts installed here.
class QtFormFactory : public FormFactory {
 public:
  QtFormFactory();

  std::unique_ptr<Form> CreateForm(FormDesign design) override;
};

}  // namespace brisklet::platform::qt
