#pragma once

namespace brisklet::platform {

// Anything a caller can hold a reference to and hand around as "an object": forms, controls,
// automation objects. Lets code ask whether an arbitrary object is a form.
class Object {
 public:
  virtual ~Object() = default;

 protected:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
};

}  // namespace brisklet::platform
