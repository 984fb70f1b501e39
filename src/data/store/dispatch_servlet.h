#pragma once

#include <memory>
#include <string>

#include "data/store/assemble_db.h"
#include "engine/base/log.h"

namespace popcove {

// The registry of stores, and their way to the server.
class IDispatchServlet {
 public:
  // By record name, in the order they were made.
  using Stores = OrderedMap<std::string, std::unique_ptr<IAssembleDB>>;

  virtual ~IDispatchServlet() = default;

  // Makes a record and its store, named after the class unless a name is given. Nothing saved is read yet.
  template <class T>
  T& Create(const std::string& name = "") {
    Log::Info("====create assemble db name:{}", ClassName<T>());
    auto store = std::make_unique<AssembleDB<T>>(*this, name.empty() ? ClassName<T>() : name);
    T& record = store->D();
    std::unique_ptr<IAssembleDB>& slot = _dict_cls[store->sDBName];
    if (slot) Log::Fatal("two records are named " + store->sDBName);
    slot = std::move(store);
    return record;
  }

  const Stores& DictCls() const { return _dict_cls; }

  // The completion hears whether the server took the batch.
  virtual Http::RequestId Post(const std::string& recordName, const DataInfo& batch, Callback<bool> completion) = 0;

  bool bLogined = false;
  std::string sUid;

 private:
  Stores _dict_cls;
};

}  // namespace popcove
