/*
 * Connects the stores to the sync server: it fetches the player's records, hands each to its
 * store, and carries the stores' batches up. Logined sets the user and loads the stored queues;
 * LoadData then fills the stores, calls back, and only after that starts the uploads. Post and
 * HttpGet put the address through the same check before they attach the token, and report a
 * failure as false or null, on which the store tries again or local data is used.
 */
#include "data/store/data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "data/store/http_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/text.h"
#include "engine/ports/settings.h"

namespace popcove {
namespace {

// Only an encrypted address may carry the token, or a plain one to this machine itself, where it travels no network.
// The host is the whole of what stands between "//" and the path, not a beginning of it: "127.0.0.1@" names a user
// before another host, and "127.evil.example" is a name like any other.
bool KeepsTokenSafe(std::string_view address) {
  // Empty text passes too, so "localhost:" with an empty port is accepted. The check of the four
  // numbers tests for emptiness itself.
  auto isDigits = [](std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  std::string lower(address);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.starts_with("https://")) return true;
  constexpr std::string_view kPlain = "http://";
  if (!lower.starts_with(kPlain)) return false;
  std::string_view authority = std::string_view(lower).substr(kPlain.size());
  // "localhost:8080/sync" leaves "localhost:8080".
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (host.starts_with('[')) {
    // An IPv6 host contains colons itself, so it ends at its bracket and not at the first colon.
    // Without a closing bracket the host is empty, and the check of the rest refuses the address.
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  std::string_view rest = authority.substr(host.size());
  // Only a port may follow the host: "localhost:80a" is refused.
  if (!rest.empty() && (rest[0] != ':' || !isDigits(rest.substr(1)))) return false;
  if (host == "localhost" || host == "[::1]") return true;
  // Four numbers, the first 127.
  const std::vector<std::string_view> numbers = Split(host, '.');
  return numbers.size() == 4 && numbers[0] == "127" && std::ranges::all_of(numbers, [&](std::string_view number) {
           return !number.empty() && number.size() <= 3 && isDigits(number);
         });
}

// None for a refusal and for a body that is no reply at all.
std::optional<Json> SuccessfulReply(const HttpResponse& response) {
  std::optional<Json> reply = Json::Parse(response.body);
  // The code inside the body decides: anything other than kSuccess counts as a failure.
  if (reply && (*reply)["code"].AsInt() == DataInfo::kSuccess) return reply;
  return std::nullopt;
}

}  // namespace

DataManager& DataManager::I() { return Immortal<DataManager>(); }

void DataManager::ForEachStore(void (IAssembleDB::*operation)()) {
  for (const auto& [name, store] : DictCls()) (*store.*operation)();
}

void DataManager::LoadData(Action callback) {
  Log::Info("=======LoadData this.bLogined:{0}", bLogined ? "True" : "False");
  // The user is noted when the fetch starts. If another has logged in or this one has logged out
  // by the time it ends, the answer is ignored and local data is loaded.
  auto load = [this, callback = std::move(callback), user = sUid](const Json::Map* data) {
    // What was fetched for one user must not reach the next.
    if (data && user == sUid) {
      LoadRemoteData(*data);
    } else {
      LoadLocalData();
    }
    callback();
    // Comes after loading and the callback, so no queue is started from here before the stores
    // hold their data.
    DequeueEanble();
  };
  if (bLogined) {
    HttpGet({this, load});
  } else {
    load(nullptr);
  }
}

void DataManager::LoadRemoteData(const Json::Map& data) {
  for (const auto& [name, store] : DictCls()) {
    // The local copy comes first because the server's covers only Remote fields. A store that the
    // reply does not mention keeps its local data.
    store->ReadLocalData();
    if (const Json* record = data.Find(name)) store->ReadRemoteData(record->Dump());
  }
}

void DataManager::Logined(std::string token, std::string userId) {
  bLogined = true;
  sUid = std::move(userId);
  sToken = std::move(token);
  // Each store puts away the previous user's unsent changes before it reads this user's queue.
  for (const auto& [name, store] : DictCls()) store->InitQueueDispatch(sUid);
}

void DataManager::Logout() {
  // Must precede clearing bLogined: without a login, DequeueDisable does nothing and the stores
  // would not put away their unsent changes.
  DequeueDisable();
  bLogined = false;
  sToken.clear();
  sUid.clear();
}

void DataManager::DequeueEanble() {
  if (bLogined) ForEachStore(&IAssembleDB::DequeueEanble);
}

void DataManager::DequeueDisable() {
  if (bLogined) ForEachStore(&IAssembleDB::DequeueDisable);
}

Http::RequestId DataManager::Post(const std::string& recordName, const DataInfo& batch, Callback<bool> completion) {
  Json::Map changes;
  // The server takes all records at one address, so each key gets its record's name: "items.Gold"
  // of "User" is sent as "User.items.Gold".
  for (const auto& [key, value] : batch.data) changes[fmt::format("{}.{}", recordName, key)] = value;

  const std::string address = Address();
  if (!MaySendTokenTo(address)) {
    // The caller hears the failure before this returns, and 0 tells it that there is no request to
    // abort.
    completion(false);
    return 0;
  }
  HttpRequest request = HttpManager::Post(address);
  Authorize(request);
  request.body = DumpJson(changes);
  Log::Info("======DataManager Post send:{}", request.body);
  auto onAnswer = [completion](const HttpResponse* response) {
    if (response) Log::Info("-----DataManager Post callback:{}", response->body);
    // No response at all counts as a failure, like a refusal.
    completion(response && SuccessfulReply(*response));
  };
  return HttpManager::Send(std::move(request), Unowned(onAnswer));
}

void DataManager::HttpGet(Callback<const Json::Map*> completion) {
  const std::string address = Address();
  if (!MaySendTokenTo(address)) return completion(nullptr);
  HttpRequest request = HttpManager::Get(address);
  Authorize(request);
  auto onAnswer = [completion = std::move(completion)](const HttpResponse* response) {
    if (!response) return completion(nullptr);
    Log::Info("-----DataManager HttpGet callback:{}", response->body);
    // A refusal or an unreadable body ends as null here, which sends LoadData to the local copy.
    // The map passed on lives only until the completion returns, so its pointer must not be kept.
    const Json data = SuccessfulReply(*response).value_or(Json())["data"];
    completion(data.IsMap() ? &data.AsMap() : nullptr);
  };
  HttpManager::Send(std::move(request), Unowned(onAnswer));
}

// A urlHot that is set takes precedence over the address in the settings.
std::string DataManager::Address() const { return urlHot.empty() ? Port<Settings>().syncAddress : urlHot; }

bool DataManager::MaySendTokenTo(const std::string& address) {
  if (KeepsTokenSafe(address)) return true;
  // Remembers the last refused address, so that repeated tries with the same one log a single
  // error.
  if (std::exchange(refusedAddress_, address) != address) {
    Log::Error("Sync address {} is not https: the player's token is not sent over it", address);
  }
  return false;
}

// Attaches the token, so call it only for an address that MaySendTokenTo has accepted.
void DataManager::Authorize(HttpRequest& request) const {
  request.headers["Content-Type"] = "application/json";
  request.headers["Authorization"] = "Bearer " + sToken;
}

}  // namespace popcove
