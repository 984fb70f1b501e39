/*
 * Stores message handlers, queries and per-frame work in one set of tables, found by text key.
 * Emit runs the matching one-shot handlers and then the permanent ones, both through
 * WalkBackwards. Ask returns the answer of the single function kept for a key. EmitToMain runs the
 * per-frame work, which stays until it is removed, while OnceM wraps its work so that it removes
 * itself.
 */
#include "core/events/dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

namespace popcove::DispatcherMgr {
namespace {

struct Tables {
  OrderedMap<std::string, Action> mfuncs;
  int auto_increment = 0;
  std::map<std::string, std::vector<Handler>> methods;
  // A slot is emptied rather than erased while its message is being raised.
  std::map<std::string, std::vector<std::optional<Handler>>> methods_once;
  std::map<std::string, Query> methodsback;
};

Tables& State() { return Immortal<Tables>(); }

// Gives func0, func1 and so on. Clear leaves the counter alone, so made-up keys do not repeat.
std::string NewKey() { return "func" + std::to_string(State().auto_increment++); }

// Visits a key's list from its end. The list is looked up afresh each time, because handlers may change it.
void WalkBackwards(auto& lists, const std::string& key, auto visit) {
  auto size = [&] { return lists.contains(key) ? lists.at(key).size() : 0; };
  for (std::size_t index = size(); index-- > 0;) {
    // The list may have shrunk during the last visit, so indexes past its end are skipped.
    if (index < size()) visit(lists.at(key)[index]);
  }
}

void EmitOnce(const std::string& key, const Arguments& arguments) {
  auto& lists = State().methods_once;
  WalkBackwards(lists, key, [&](std::optional<Handler>& slot) {
    // The slot is emptied before the call, so a handler that raises the same message again is not
    // run twice. One whose arguments do not fit keeps its slot for a later message.
    if (slot && slot->Accepts(arguments)) std::exchange(slot, std::nullopt)->Call(arguments);
  });
  // Looked up again because a handler may have raised the same message, and that inner run may
  // already have removed the list.
  auto list = lists.find(key);
  if (list == lists.end()) return;
  std::erase(list->second, std::nullopt);
  if (list->second.empty()) lists.erase(list);
}

}  // namespace

void On(const std::string& key, Handler handler) {
  std::vector<Handler>& list = State().methods[key];
  if (std::ranges::find(list, handler) == list.end()) list.push_back(std::move(handler));
}

// Unlike On, this does not look for an equal handler, so one added twice runs twice.
void Once(const std::string& key, Handler handler) { State().methods_once[key].emplace_back(std::move(handler)); }

void Off(const std::string& key, const Handler& handler) {
  std::vector<Handler>& list = State().methods[key];
  std::erase(list, handler);
  // Also removes the empty list that the lookup above creates for an unknown key.
  if (list.empty()) Off(key);
}

void Off(const std::string& key) { State().methods.erase(key); }

void Emit(const std::string& key, const Arguments& arguments) {
  EmitOnce(key, arguments);
  WalkBackwards(State().methods, key, [&](const Handler& handler) {
    if (handler.Accepts(arguments)) handler.Call(arguments);
  });
}

void OnB(const std::string& key, const Query& query) { State().methodsback.try_emplace(key, query); }

std::any Ask(const std::string& key, const std::any& argument) {
  auto found = State().methodsback.find(key);
  // The function is copied before the call, so it survives if it clears the table it came from. An
  // empty answer means that nobody is registered.
  return found == State().methodsback.end() ? std::any() : Query(found->second)(argument);
}

void ReportWrongAnswer(const std::string& key) { Log::Error("the query {} answered a value of another type", key); }

void Clear() {
  State().methods.clear();
  State().methods_once.clear();
  State().methodsback.clear();
}

std::string OnM(Action work) {
  std::string key = NewKey();
  OnM(key, std::move(work));
  return key;
}

void OnM(const std::string& key, Action work) { State().mfuncs[key] = std::move(work); }

void OnceM(Action work) {
  std::string key = NewKey();
  OnM(key, Unowned([key, work = std::move(work)] {
        // Removed first, so that work which runs the frame's work again does not start itself
        // twice.
        OffM(key);
        work();
      }));
}

void OffM(const std::string& key) { State().mfuncs.Remove(key); }

bool IsHaveM() { return !State().mfuncs.empty(); }

void EmitToMain() {
  // Walks a copy, because work may add or remove entries; anything added waits for the next pass.
  // Each action is fetched afresh, so a replacement made earlier in the pass counts.
  for (const auto& entry : OrderedMap(State().mfuncs)) State().mfuncs.Get(entry.first)();
}

}  // namespace popcove::DispatcherMgr
