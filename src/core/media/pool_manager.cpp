/*
 * Hands out copies of templates and takes them back without destroying them. PoolManager makes one
 * MyObjectPool per template name, and each pool fills itself with inactive copies. A copy is taken
 * by being activated and given back by being deactivated, so no separate record of loans is kept.
 */
#include "core/media/pool_manager.h"

#include "engine/base/log.h"

namespace popcove {

void MyObjectPool::CreatObjcetPool(Template source) {
  source_ = std::move(source);
  pooledObjects.clear();
  for (int i = 0; i < pooledAmount; ++i) {
    if (Object* copy = AddCopy()) copy->Active(false);
  }
}

Object* MyObjectPool::GetPooledObject() {
  // Has to come first, because the loop dereferences the entries.
  DropDestroyed();
  std::size_t count = pooledObjects.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Starts after the pooled copy handed out last: with 8 copies and currentIndex 6 it tries 6,
    // 7, 0 and so on. The remainder also brings currentIndex back into range once the list has
    // shrunk.
    std::size_t index = (currentIndex + i) % count;
    if (pooledObjects[index]->ActiveInHierarchy()) continue;
    currentIndex = (index + 1) % count;
    return pooledObjects[index].Get();
  }
  return lockPoolSize ? nullptr : AddCopy();
}

void MyObjectPool::ResetAllObjectActive() {
  std::erase_if(pooledObjects, [](const Ref<Object>& copy) { return !copy; });
  for (auto copy = pooledObjects.rbegin(); copy != pooledObjects.rend(); ++copy) {
    if ((*copy)->Parent() != &Self()) (*copy)->Parent(&Self());
    (*copy)->Active(false);
  }
}

Object* MyObjectPool::AddCopy() {
  Object* copy = Instantiate(source_, &Self());
  if (copy) pooledObjects.push_back(copy);
  return copy;
}

// A copy that was lent to another object is destroyed with it.
void MyObjectPool::DropDestroyed() {
  std::erase_if(pooledObjects, [](const Ref<Object>& copy) { return !copy || copy->IsDoomed(); });
}

void PoolManager::OnCreate() {
  instance = this;
  // The map is static and can outlast a manager, so names left in it would make CreateObjectPool
  // refuse the new pools.
  poolManagerDic.clear();
  for (const Template& source : templates) CreateObjectPool(source);
}

MyObjectPool* PoolManager::CreateObjectPool(const Template& source) {
  if (poolManagerDic.contains(source.Name())) {
    Log::Error("PoolManager already has a pool of {}", source.Name());
    return nullptr;
  }
  auto& pool = Self().AddChild(source.Name() + "Pool").Add<MyObjectPool>();
  pool.CreatObjcetPool(source);
  poolManagerDic[source.Name()] = pool;
  return &pool;
}

MyObjectPool* PoolManager::GetPoolByName(std::string_view name) {
  auto found = poolManagerDic.find(name);
  if (found != poolManagerDic.end() && found->second) return found->second.Get();
  Log::MissingResource("pool", name);
  return nullptr;
}

void PoolManager::ResetAllPoolsActive() {
  for (const auto& [name, pool] : poolManagerDic) {
    if (pool) pool->ResetAllObjectActive();
  }
}

}  // namespace popcove
