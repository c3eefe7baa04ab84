/*
 * Turns compiler type names into readable ones for log lines, and words the warning for a by-name
 * call whose argument does not fit.
 */
#include "engine/core/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {

std::string TypeDisplayName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle hands back malloc'd memory, so free must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drops the 8 characters of "engine::".
  if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
  return name;
}

void ReportArgumentMismatch(std::string_view method) {
  Log::Warning(Str("call by name '", method, "': the argument does not fit the method's parameter"));
}

}  // namespace engine
