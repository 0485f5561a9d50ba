#include "platform/qt/forms/qt_form_factory.h"

#include <QFont>

#include "platform/qt/forms/detail/accessible_controls.h"
#include "platform/qt/forms/qt_form.h"

namespace brisklet::platform::qt {

QtFormFactory::QtFormFactory() {
  InstallAccessibleControls();
  // fontconfig knows Arial and Courier New; the old bitmap dialog font it does not.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

std::unique_ptr<Form> QtFormFactory::CreateForm(FormDesign design) {
  return std::make_unique<QtForm>(std::move(design));
}

}  // namespace brisklet::platform::qt
