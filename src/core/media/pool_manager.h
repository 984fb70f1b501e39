// Pools of scene objects. A copy is free exactly while it is inactive.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace popcove {

// The copies of one template, kept below this component's object.
class MyObjectPool : public Component {
 public:
  void CreatObjcetPool(Template source);
  // The caller places and activates the copy. Null when all are taken and the pool may not grow.
  Object* GetPooledObject();
  // Takes every copy back, wherever it has been put.
  void ResetAllObjectActive();
  const std::vector<Ref<Object>>& GetAllPooledObjects() const { return pooledObjects; }

  int pooledAmount = 8;
  bool lockPoolSize = false;

 private:
  Object* AddCopy();
  void DropDestroyed();

  Template source_;
  std::vector<Ref<Object>> pooledObjects;
  std::size_t currentIndex = 0;
};

// Builds a pool for each of its templates and files it under the template's name.
class PoolManager : public Component {
 public:
  static inline Ref<PoolManager> instance;

  // Null, and an error, when the name is taken.
  MyObjectPool* CreateObjectPool(const Template& source);
  // Null, and an error, when there is no such pool.
  static MyObjectPool* GetPoolByName(std::string_view name);
  static void ResetAllPoolsActive();

  std::vector<Template> templates;

 private:
  void OnCreate() override;

  static inline std::map<std::string, Ref<MyObjectPool>, std::less<>> poolManagerDic;
};

}  // namespace popcove
