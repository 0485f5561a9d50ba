#pragma once

#include <cstdint>

namespace brisklet::resizer {

// The geometry of one control, in twips, as it was when its window was recorded.
class rObject {
 public:
  void setoHeight(std::int32_t vData) { oHeight_ = vData; }
  std::int32_t oHeight() const { return oHeight_; }
  void setoWidth(std::int32_t vData) { oWidth_ = vData; }
  std::int32_t oWidth() const { return oWidth_; }
  void setoTop(std::int32_t vData) { oTop_ = vData; }
  std::int32_t oTop() const { return oTop_; }
  void setoLeft(std::int32_t vData) { oLeft_ = vData; }
  std::int32_t oLeft() const { return oLeft_; }

 private:
  std::int32_t oWidth_ = 0;
  std::int32_t oHeight_ = 0;
  std::int32_t oTop_ = 0;
  std::int32_t oLeft_ = 0;
};

}  // namespace brisklet::resizer
