/*
 * Holds one table with the names of the layers and the contacts each allows, and finds layers by
 * name. Setters and lookups share that table, so a change counts from the next lookup.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <array>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace popcove {
namespace {

struct LayerTable {
  std::array<std::string, kLayerCount> names;
  std::array<LayerMask, kLayerCount> contacts;
};

LayerTable& Table() { return Immortal<LayerTable>(); }

void Include(LayerMask& mask, int layer, bool included) {
  // Clearing a bit means setting it in the complement: taking layer 1 from 0b0110 leaves 0b0100.
  mask = included ? mask | LayerMask::Of(layer) : ~(~mask | LayerMask::Of(layer));
}

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
  int layer = Layers::Find(name);
  if (layer >= 0) return Of(layer);
  Log::MissingResource("collision layer", name);
  return {};
}

void Layers::Name(int layer, std::string name) { Table().names.at(layer) = std::move(name); }

int Layers::Find(std::string_view name) {
  const auto& names = Table().names;
  auto found = std::ranges::find(names, name);
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void Layers::AllowContacts(int layerA, int layerB, bool allowed) {
  // Written in both directions, so that CanTouch does not depend on the order of its arguments.
  Include(Table().contacts.at(layerA), layerB, allowed);
  Include(Table().contacts.at(layerB), layerA, allowed);
}

LayerMask Layers::ContactsOf(int layer) { return Table().contacts.at(layer); }

}  // namespace popcove
