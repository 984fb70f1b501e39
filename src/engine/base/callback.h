// The one callback type. It has an owner, is skipped once that owner is destroyed, and can be compared.
//
//   Action a{this, &Door::Open};               equal to any other made from the same object and method
//   Action b{this, [this, side] { ... }};      equal only to its own copies
//   Action c = [] { ... };                     captures nothing, so it needs no owner
//   Action d = Unowned([level] { ... });       runs whatever has become of its maker
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/ref.h"

namespace popcove {

// Marks a capturing lambda as safe to run at any later time: it holds values and Refs, and no `this`.
template <class F>
struct Unowned {
  explicit Unowned(F body) : function(std::move(body)) {}
  F function;
};

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::convertible_to<void (*)(Args...)> F>
  requires(!std::is_null_pointer_v<F>) Callback(F plain) {
    void (*function)(Args...) = plain;
    Identify(nullptr, function);
    Store(function);
  }

  template <std::invocable<Args...> F>
  Callback(Unowned<F> unowned) {
    Store(std::move(unowned.function));
  }

  // An owner that is no Entity, such as a service, must outlive the callback.
  template <class Owner, class Class, class Method>
  Callback(Owner* target, Method Class::*method) : owner_(Watch(target)) {
    Identify(static_cast<const Class*>(target), method);
    Store([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
  }

  template <class Owner, std::invocable<Args...> F>
  requires(!std::is_member_pointer_v<F>) Callback(Owner* owner, F function) : owner_(Watch(owner)) {
    Store(std::move(function));
  }

  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F function) : Callback(&*owner, std::move(function)) {}

  // Whether there is something to call; its owner may still be gone.
  explicit operator bool() const { return body_ != nullptr; }
  const Ref<const Entity>& OwnerRef() const { return owner_; }
  bool IsOwnerGone() const { return owner_.IsGone(); }

  // Does nothing when empty or when the owner is gone.
  void operator()(Args... args) const {
    if (!IsOwnerGone()) Run(std::forward<Args>(args)...);
  }

  // Also runs on a destroyed owner, which is readable until the scene changes.
  void CallEvenIfOwnerGone(Args... args) const {
    if (!owner_.IsSet() || owner_.IsReadable()) Run(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (body_ == other.body_) return true;
    return method_ != MethodBytes{} && method_ == other.method_ && target_ == other.target_ && owner_ == other.owner_;
  }

 private:
  using Body = std::function<void(Args...)>;
  using MethodBytes = std::array<unsigned char, sizeof(void (Entity::*)())>;

  template <class Owner>
  static Ref<const Entity> Watch([[maybe_unused]] Owner* owner) {
    if constexpr (std::derived_from<Owner, Entity>) return static_cast<const Entity*>(owner);
    return nullptr;
  }

  template <class Pointer>
  void Identify(const void* target, Pointer method) {
    static_assert(sizeof(method) <= sizeof(method_));
    target_ = target;
    std::memcpy(method_.data(), &method, sizeof(method));
  }

  void Store(Body body) { body_ = std::make_shared<Body>(std::move(body)); }

  // Holds on to the body, because a callback often clears the very field it is stored in.
  void Run(Args... args) const {
    if (auto body = body_) (*body)(std::forward<Args>(args)...);
  }

  std::shared_ptr<Body> body_;
  Ref<const Entity> owner_;
  const void* target_ = nullptr;
  MethodBytes method_{};
};

using Action = Callback<>;
extern template class Callback<>;

}  // namespace popcove
