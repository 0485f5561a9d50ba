#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/control.h"
#include "platform/form_design.h"

namespace brisklet::platform::qt {

// A menu item, or a menu holding items (a top-level menu, or an item with items of its own).
// Choosing it runs onClick; the check mark changes only through setChecked.
class QtMenuItem : public MenuItem {
 public:
  // A menu of its own when it has items, else an action added to the parent menu.
  QtMenuItem(const MenuDesign& design, QMenu* parentMenu, bool holdsItems, QWidget* window);

  std::string Name() const override;
  double Left() const override;
  void setLeft(double twips) override;
  double Top() const override;
  void setTop(double twips) override;
  double Width() const override;
  void setWidth(double twips) override;
  double Height() const override;
  void setHeight(double twips) override;
  using MenuItem::setTag;
  std::string Tag() const override;
  void setTag(const std::string& tag) override;
  bool Enabled() const override;
  void setEnabled(bool enabled) override;
  std::int32_t hWnd() const override;

  std::string Caption() const override;
  bool Checked() const override;
  void setChecked(bool checked) override;
  bool Visible() const override;

  // The menu of its items; nullptr for an item without items.
  QMenu* menu() const;

 private:
  QAction& action() const;
  void showCheckMark();

  std::string name_;
  std::string tag_;
  bool checked_;
  bool visible_;
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

}  // namespace brisklet::platform::qt
