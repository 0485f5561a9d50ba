#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/conversions.h"
#include "platform/platform_error.h"

namespace brisklet::platform {

// Names an element of a KeyedCollection: its key text or its 1-based position.
using IndexKey = std::variant<std::string_view, long>;

// An ordered collection, in the order of adding, whose elements may carry a text key. Keys are
// unique and compare without regard to letter case, character by character (UTF-8 keys; every
// letter is folded, "Äpfel" and "äPFEL" are one key). An empty key means "no key". Positions are
// 1-based and close up after a Remove.
template <class T>
class KeyedCollection {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  // Appends the item. A key already present, in any letter case, throws
  // PlatformError(kErrKeyAlreadyPresent) and leaves the collection as it was.
  T& Add(T item, std::string_view key = {});
  // Never throws: any lookup that fails is simply false.
  bool Exists(IndexKey indexKey) const noexcept;
  // A missing key or a position outside 1..Count throws PlatformError(kErrSubscriptOutOfRange).
  T& Item(IndexKey indexKey);
  const T& Item(IndexKey indexKey) const;
  long Count() const noexcept { return static_cast<long>(items_.size()); }
  // Fails as Item does.
  void Remove(IndexKey indexKey);

  iterator begin() noexcept { return items_.begin(); }
  iterator end() noexcept { return items_.end(); }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

  static std::u32string folded(std::string_view key) {
    std::u32string points = CodePoints(key);
    for (char32_t& point : points) point = FoldCase(point);
    return points;
  }

  struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };

  std::size_t indexOf(const IndexKey& indexKey) const noexcept;
  std::size_t indexOrThrow(const IndexKey& indexKey) const;

  std::vector<T> items_;
  std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> indexByKey_;
};

template <class T>
std::size_t KeyedCollection<T>::FoldedHash::operator()(std::string_view key) const noexcept {
  // FNV-1a over the folded characters, so that keys equal without regard to case hash alike.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char32_t c : folded(key)) {
    hash ^= static_cast<std::uint64_t>(c);
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

template <class T>
bool KeyedCollection<T>::FoldedEqual::operator()(std::string_view a,
                                                 std::string_view b) const noexcept {
  return folded(a) == folded(b);
}

template <class T>
T& KeyedCollection<T>::Add(T item, std::string_view key) {
  if (key.empty()) return items_.emplace_back(std::move(item));
  const auto [slot, added] = indexByKey_.try_emplace(std::string(key), items_.size());
  if (!added) {
    throw PlatformError(kErrKeyAlreadyPresent,
                        "The key \"" + std::string(key) + "\" is already in the collection");
  }
  try {
    return items_.emplace_back(std::move(item));
  } catch (...) {
    indexByKey_.erase(slot);
    throw;
  }
}

template <class T>
std::size_t KeyedCollection<T>::indexOf(const IndexKey& indexKey) const noexcept {
  if (const auto* position = std::get_if<long>(&indexKey)) {
    return *position >= 1 && *position <= Count() ? static_cast<std::size_t>(*position - 1)
                                                  : kMissing;
  }
  const auto found = indexByKey_.find(std::get<std::string_view>(indexKey));
  return found == indexByKey_.end() ? kMissing : found->second;
}

template <class T>
std::size_t KeyedCollection<T>::indexOrThrow(const IndexKey& indexKey) const {
  const std::size_t index = indexOf(indexKey);
  if (index == kMissing) throw PlatformError(kErrSubscriptOutOfRange, "Subscript out of range");
  return index;
}

template <class T>
bool KeyedCollection<T>::Exists(IndexKey indexKey) const noexcept {
  return indexOf(indexKey) != kMissing;
}

template <class T>
T& KeyedCollection<T>::Item(IndexKey indexKey) {
  return items_[indexOrThrow(indexKey)];
}

template <class T>
const T& KeyedCollection<T>::Item(IndexKey indexKey) const {
  return items_[indexOrThrow(indexKey)];
}

template <class T>
void KeyedCollection<T>::Remove(IndexKey indexKey) {
  const std::size_t index = indexOrThrow(indexKey);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  for (auto entry = indexByKey_.begin(); entry != indexByKey_.end();) {
    if (entry->second == index) {
      entry = indexByKey_.erase(entry);
      continue;
    }
    if (entry->second > index) --entry->second;
    ++entry;
  }
}

}  // namespace brisklet::platform
