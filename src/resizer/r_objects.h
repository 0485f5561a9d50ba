#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/keyed_collection.h"
#include "resizer/r_object.h"

namespace brisklet::resizer {

// The recorded controls of one window, in the order of recording, keyed by control name
// (without regard to letter case). A record lives as long as the collection or a caller holds it.
class rObjects {
 public:
  using const_iterator = platform::KeyedCollection<std::shared_ptr<rObject>>::const_iterator;

  // A non-empty sKey that is already present (in any letter case) throws
  // PlatformError(kErrKeyAlreadyPresent) and leaves the collection unchanged; an empty one adds
  // the record without a key.
  std::shared_ptr<rObject> Add(std::int32_t oWidth, std::int32_t oHeight, std::int32_t oTop,
                               std::int32_t oLeft, std::string_view sKey = {});
  // A key text or a 1-based position. Never throws.
  bool Exists(platform::IndexKey vntIndexKey) const noexcept;
  // Throws PlatformError(kErrSubscriptOutOfRange) when nothing is stored there.
  std::shared_ptr<rObject> Item(platform::IndexKey vntIndexKey) const;
  std::int32_t Count() const;
  // Fails as Item does.
  void Remove(platform::IndexKey vntIndexKey);

  // The records in their order, so that the collection can be walked with a range-for.
  const_iterator begin() const { return colRecords.begin(); }
  const_iterator end() const { return colRecords.end(); }

 private:
  platform::KeyedCollection<std::shared_ptr<rObject>> colRecords;
};

}  // namespace brisklet::resizer
