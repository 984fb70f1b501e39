/*
 * Cuts names out of text: the items of a comma-separated list, and bare class names from type
 * information.
 */
#include "engine/base/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/text.h"

namespace popcove {

std::string_view PopName(std::string_view& names) {
  std::size_t comma = names.find(',');
  std::string_view name = Trim(names.substr(0, comma));
  // The last name uses up the whole view, so a further call yields an empty name.
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name;
}

std::string ClassName(const std::type_info& type) {
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                  std::free);
  std::string_view name = readable ? readable.get() : type.name();
  // Searching back from the first '<' ignores scopes in template arguments: a::B<c::D> gives
  // B<c::D>.
  std::size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace popcove
