// Messages and queries keyed by text, and a way to get work onto the frame loop.
//
//   DispatcherMgr::On("Opened", Callback<int>{this, &Door::Count});
//   DispatcherMgr::Emit("Opened", {3});
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace popcove::DispatcherMgr {

using Arguments = std::vector<std::any>;

// A callback of any signature. It hears the messages that carry exactly its arguments.
class Handler {
 public:
  template <class... Args>
  Handler(Callback<Args...> callback) : callback_(std::move(callback)), shape_(&kShape<Args...>) {}

  bool Accepts(const Arguments& arguments) const { return shape_->accepts(arguments); }
  void Call(const Arguments& arguments) const { shape_->call(callback_, arguments); }
  bool operator==(const Handler& other) const {
    return shape_ == other.shape_ && shape_->equal(callback_, other.callback_);
  }

 private:
  struct Shape {
    bool (*accepts)(const Arguments&);
    void (*call)(const std::any&, const Arguments&);
    bool (*equal)(const std::any&, const std::any&);
  };

  template <class... Args>
  static constexpr Shape kShape{[](const Arguments& arguments) {
                                  [[maybe_unused]] std::size_t next = 0;
                                  return arguments.size() == sizeof...(Args) &&
                                         ((arguments[next++].type() == typeid(Args)) && ...);
                                },
                                [](const std::any& callback, const Arguments& arguments) {
                                  [&]<std::size_t... I>(std::index_sequence<I...>) {
                                    std::any_cast<Callback<Args...>>(callback)(std::any_cast<Args>(arguments[I])...);
                                  }
                                  (std::index_sequence_for<Args...>{});
                                },
                                [](const std::any& a, const std::any& b) {
                                  return std::any_cast<Callback<Args...>>(a) == std::any_cast<Callback<Args...>>(b);
                                }};

  std::any callback_;
  const Shape* shape_;
};

// Messages. One-shot handlers run before permanent ones, and each kind newest first.
void On(const std::string& key, Handler handler);
void Once(const std::string& key, Handler handler);
// These leave one-shot handlers alone.
void Off(const std::string& key, const Handler& handler);
void Off(const std::string& key);
void Emit(const std::string& key, const Arguments& arguments = {});

// Queries. The first function given for a key stays.
using Query = std::function<std::any(const std::any&)>;
void OnB(const std::string& key, const Query& query);
std::any Ask(const std::string& key, const std::any& argument);
void ReportWrongAnswer(const std::string& key);

template <class T>
std::optional<T> EmitB(const std::string& key, const std::any& argument = {}) {
  std::any answer = Ask(key, argument);
  if (const T* value = std::any_cast<T>(&answer)) return *value;
  if (answer.has_value()) ReportWrongAnswer(key);
  return std::nullopt;
}

// The same under their longer names.
inline constexpr auto& AddMethod = On;
inline constexpr auto& AddMethodOnce = Once;
inline constexpr auto& AddMethodBack = OnB;
inline void DelMethod(const std::string& key, const Handler& handler) { Off(key, handler); }

// Forgets all handlers and queries, but not the per-frame work.
void Clear();

// Per-frame work. Without a key, one is made up and answered.
std::string OnM(Action work);
void OnM(const std::string& key, Action work);
void OnceM(Action work);
void OffM(const std::string& key);
bool IsHaveM();
void EmitToMain();

}  // namespace popcove::DispatcherMgr
