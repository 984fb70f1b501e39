#pragma once

#include <string>

#include "data/store/dispatch_servlet.h"

namespace popcove {

// Loads the player's records and can mirror them to a server. The game never logs in, so the mirroring lies dormant.
class DataManager final : public IDispatchServlet {
 public:
  static DataManager& I();

  // From the server while logged in and it answers; otherwise from this device, and when logged out at once.
  void LoadData(Action callback = nullptr);
  void LoadLocalData() { ForEachStore(&IAssembleDB::ReadLocalData); }
  // Local values first, then the server's copy of each record that it has.
  void LoadRemoteData(const Json::Map& data);
  void WriteLocalDataAll() { ForEachStore(&IAssembleDB::WriteLocalData); }
  void DelLocalDataAll() { ForEachStore(&IAssembleDB::DelLocalData); }
  void InitLocalDataAll() { ForEachStore(&IAssembleDB::InitData); }

  // Replaces the address from the settings.
  void SetUrl(std::string address) { urlHot = std::move(address); }
  // The token stays in memory and goes nowhere but into the Authorization header.
  void Logined(std::string token, std::string userId);
  void Logout();
  void DequeueEanble();
  void DequeueDisable();
  void UploadDataAllToRemote() { ForEachStore(&IAssembleDB::UploadDataAllToRemote); }

  Http::RequestId Post(const std::string& recordName, const DataInfo& batch, Callback<bool> completion) override;
  // Fetches all records by name; null on failure.
  void HttpGet(Callback<const Json::Map*> completion);

 private:
  void ForEachStore(void (IAssembleDB::*operation)());
  std::string Address() const;
  // Whether the address keeps the token from being read on its way; says so in the log once when it does not.
  bool MaySendTokenTo(const std::string& address);
  void Authorize(HttpRequest& request) const;

  std::string sToken;
  std::string urlHot;
  std::string refusedAddress_;
};

}  // namespace popcove
