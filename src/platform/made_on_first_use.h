#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace brisklet::platform {

// An object its owner makes at its first use, once, and keeps until the owner goes: a window
// that only a command opens, a service that only some runs need, a window behind an object that
// may never be shown. Use it for a plain member whose making costs time or does something (loads
// a library, builds widgets) that the owner's own making must not do. Not for an object that a
// Qt parent owns and may delete (keep a QPointer), nor for an answer that is tried once and may
// be none.
//
// The maker runs at the first get() and hands over a new object, never nullptr. When it throws,
// nothing is made, and the next get() runs it again. Making changes nothing that the owner's
// callers can see, so a const owner may make it.
template <class T>
class MadeOnFirstUse {
 public:
  using Maker = std::function<std::unique_ptr<T>()>;

  explicit MadeOnFirstUse(Maker make) : make_(std::move(make)) {}
  MadeOnFirstUse(const MadeOnFirstUse&) = delete;
  MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

  // The object, made now if this is its first use.
  T& get() const {
    if (object_ == nullptr) object_ = make_();
    return *object_;
  }
  T* operator->() const { return &get(); }

  // Whether it has been made; asking makes nothing.
  bool made() const { return object_ != nullptr; }
  // The object once made, else nullptr; makes nothing.
  T* ifMade() const { return object_.get(); }

 private:
  Maker make_;
  mutable std::unique_ptr<T> object_;
};

}  // namespace brisklet::platform
