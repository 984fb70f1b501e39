/*
 * Registers fields with their record and forwards their changes to its store, if it has one.
 */
#include "data/store/record.h"

#include <fmt/core.h>

#include "data/store/assemble_db.h"

namespace popcove {

DBField* DBRecord::FindField(std::string_view name) const {
  auto found = std::ranges::find(fields_, name, &DBField::Name);
  return found == fields_.end() ? nullptr : *found;
}

// The record keeps this address. A record's base part is built before its member fields, so the
// list already exists here.
DBField::DBField(DBRecord* record, const char* name, DBValueType type) : record_(*record), name_(name), type_(type) {
  record_.fields_.push_back(this);
}

void DBField::Save() const {
  if (record_.Ass) record_.Ass->Save(name_, Encode());
}

// Field "seeds" with key "3" reaches the store as "seeds.3".
void DBField::SavePart(std::string_view key, const Json& value) const {
  if (record_.Ass) record_.Ass->Save(fmt::format("{}.{}", name_, key), value);
}

}  // namespace popcove
