// References that know when their target has been destroyed.
//
// A raw pointer to an object or component is good until the end of the frame. Whatever is kept for longer is a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace popcove {

// What outlives an entity so that references can still ask about it.
class Lifetime {
 public:
  enum class State : std::uint8_t {
    Alive,
    Destroyed,  // out of the game, but its fields can still be read
    Freed,
  };

  static Lifetime* Make();
  void Retain() { ++holders_; }
  void Release();
  int Holders() const { return holders_; }

  State state = State::Alive;

 private:
  int holders_ = 1;
};

// The base of all that can be referred to and can own callbacks, tweens and routines.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  bool IsAlive() const { return life_->state == Lifetime::State::Alive; }
  bool IsReferredTo() const { return life_->Holders() > 1; }
  // Grows with every entity made: the creation order.
  std::uint64_t Serial() const { return serial_; }

 protected:
  void MarkDestroyed() { life_->state = Lifetime::State::Destroyed; }

 private:
  template <class>
  friend class Ref;

  Lifetime* life_;
  std::uint64_t serial_;
};

[[noreturn]] void FailOnBadRef(bool wasSet, const char* where);

// Tests false once its target is destroyed. The target's fields stay readable through `->` for as long as it is
// referred to, but not beyond the next change of scene. T may be a forward declaration where a Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Entity*>(target)->life_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.IsReadable() ? other.target_ : nullptr, other.life_) {}
  ~Ref() {
    if (life_) life_->Release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  explicit operator bool() const { return life_ && life_->state == Lifetime::State::Alive; }
  // Given a target, living or not.
  bool IsSet() const { return life_ != nullptr; }
  bool IsGone() const { return IsSet() && !*this; }
  bool IsReadable() const { return life_ && life_->state != Lifetime::State::Freed; }

  // Null unless the target lives.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const {
    if (!IsReadable()) FailOnBadRef(IsSet(), __PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Identity, living or not. To ask whether there is a target, test the Ref itself.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return life_ == other.life_;
  }
  bool operator==(const T* other) const { return other ? IsReadable() && target_ == other : !*this; }
  bool operator==(std::nullptr_t) const = delete;

 private:
  template <class>
  friend class Ref;

  Ref(T* target, Lifetime* life) : target_(target), life_(life) {
    if (life_) life_->Retain();
  }

  T* target_ = nullptr;
  Lifetime* life_ = nullptr;
};

}  // namespace popcove
