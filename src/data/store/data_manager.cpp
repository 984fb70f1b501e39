#include "data/store/data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/store/http_manager.h"
#include "engine/base/immortal.h"
#include "engine/ports/settings.h"

namespace popcove {
namespace {

// Only an encrypted address may carry the token, or a plain one to this machine itself, where it travels no network.
bool KeepsTokenSafe(std::string_view address) {
  auto startsWith = [address](std::string_view prefix) {
    return address.size() >= prefix.size() &&
           std::ranges::equal(address.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (startsWith("https://")) return true;
  return startsWith("http://127.") || startsWith("http://localhost:") || startsWith("http://localhost/") ||
         startsWith("http://[::1]");
}

// None for a refusal and for a body that is no reply at all.
std::optional<Json> SuccessfulReply(const HttpResponse& response) {
  std::optional<Json> reply = Json::Parse(response.body);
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
  auto load = [this, callback = std::move(callback), user = sUid](const Json::Map* data) {
    // What was fetched for one user must not reach the next.
    if (data && user == sUid) {
      LoadRemoteData(*data);
    } else {
      LoadLocalData();
    }
    callback();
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
    store->ReadLocalData();
    if (const Json* record = data.Find(name)) store->ReadRemoteData(record->Dump());
  }
}

void DataManager::Logined(std::string token, std::string userId) {
  bLogined = true;
  sUid = std::move(userId);
  sToken = std::move(token);
  for (const auto& [name, store] : DictCls()) store->InitQueueDispatch(sUid);
}

void DataManager::Logout() {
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
  for (const auto& [key, value] : batch.data) changes[fmt::format("{}.{}", recordName, key)] = value;

  const std::string address = Address();
  if (!MaySendTokenTo(address)) {
    completion(false);
    return 0;
  }
  HttpRequest request = HttpManager::Post(address);
  Authorize(request);
  request.body = DumpJson(changes);
  Log::Info("======DataManager Post send:{}", request.body);
  auto onAnswer = [completion](const HttpResponse* response) {
    if (response) Log::Info("-----DataManager Post callback:{}", response->body);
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
    const Json data = SuccessfulReply(*response).value_or(Json())["data"];
    completion(data.IsMap() ? &data.AsMap() : nullptr);
  };
  HttpManager::Send(std::move(request), Unowned(onAnswer));
}

std::string DataManager::Address() const { return urlHot.empty() ? Port<Settings>().syncAddress : urlHot; }

bool DataManager::MaySendTokenTo(const std::string& address) {
  if (KeepsTokenSafe(address)) return true;
  if (std::exchange(refusedAddress_, address) != address) {
    Log::Error("Sync address {} is not https: the player's token is not sent over it", address);
  }
  return false;
}

void DataManager::Authorize(HttpRequest& request) const {
  request.headers["Content-Type"] = "application/json";
  request.headers["Authorization"] = "Bearer " + sToken;
}

}  // namespace popcove
