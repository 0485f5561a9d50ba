/*
 * Keeps geometry records by passing each call on to a keyed collection, which handles keys,
 * positions and failures.
 */
#include "resizer/r_objects.h"

namespace brisklet::resizer {

std::shared_ptr<rObject> rObjects::Add(std::int32_t oWidth, std::int32_t oHeight, std::int32_t oTop,
                                       std::int32_t oLeft, std::string_view sKey) {
  auto record = std::make_shared<rObject>();
  record->setoWidth(oWidth);
  record->setoHeight(oHeight);
  record->setoTop(oTop);
  record->setoLeft(oLeft);
  // If the key is refused, the exception leaves from here and the new record is freed with the
  // local pointer.
  colRecords.Add(record, sKey);
  // The collection holds the same object, so changes the caller makes through this pointer show in
  // the stored record.
  return record;
}

bool rObjects::Exists(platform::IndexKey vntIndexKey) const noexcept {
  return colRecords.Exists(vntIndexKey);
}

std::shared_ptr<rObject> rObjects::Item(platform::IndexKey vntIndexKey) const {
  return colRecords.Item(vntIndexKey);
}

std::int32_t rObjects::Count() const { return static_cast<std::int32_t>(colRecords.Count()); }

void rObjects::Remove(platform::IndexKey vntIndexKey) { colRecords.Remove(vntIndexKey); }

}  // namespace brisklet::resizer
