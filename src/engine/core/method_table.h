#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/message_arg.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

// Reports a call by name whose argument did not fit the method's parameter.
void ReportArgumentMismatch(std::string_view method);

// The methods and step routines of one component type that can be reached by name.
class MethodTable {
 public:
  using Method = std::function<void(Component&, const MessageArg&)>;
  using RoutineMethod = std::function<Routine(Component&, const MessageArg&)>;

  // Registers a method without parameters.
  template <class T>
  void Add(std::string name, void (T::*fn)()) {
    methods_[std::move(name)] = [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); };
  }
  // Registers a method with one parameter, filled from the call's argument.
  template <class T, class P>
  void Add(std::string name, void (T::*fn)(P)) {
    using Arg = std::remove_cvref_t<P>;
    methods_[name] = [fn, name](Component& c, const MessageArg& arg) {
      if (auto value = ArgAs<Arg>(arg)) (static_cast<T&>(c).*fn)(*value);
      else ReportArgumentMismatch(name);
    };
  }
  // Registers a step routine without parameters, started by name.
  template <class T>
  void AddRoutine(std::string name, Routine (T::*fn)()) {
    routines_[std::move(name)] = [fn](Component& c, const MessageArg&) { return (static_cast<T&>(c).*fn)(); };
  }
  // Registers a step routine with one parameter, started by name with an argument.
  template <class T, class P>
  void AddRoutine(std::string name, Routine (T::*fn)(P)) {
    using Arg = std::remove_cvref_t<P>;
    routines_[name] = [fn, name](Component& c, const MessageArg& arg) {
      if (auto value = ArgAs<Arg>(arg)) return (static_cast<T&>(c).*fn)(*value);
      ReportArgumentMismatch(name);
      return Routine{};
    };
  }

  const Method* Find(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
  }
  const RoutineMethod* FindRoutine(std::string_view name) const {
    auto it = routines_.find(name);
    return it == routines_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, RoutineMethod, std::less<>> routines_;
};

}  // namespace engine
