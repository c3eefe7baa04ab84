#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Data assets by name (settings, lists read from data files), each of one C++ type.
// A world service; the static calls use the current world.
class Assets {
 public:
  static Assets& Get();

  template <class T>
  static void Register(std::string name, std::shared_ptr<const T> asset) {
    Get().assets_[Key{std::type_index(typeid(T)), std::move(name)}] = std::move(asset);
  }
  // The asset of that name and type, or nullptr.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view name) {
    auto& all = Get().assets_;
    auto it = all.find(Key{std::type_index(typeid(T)), std::string(name)});
    return it == all.end() ? nullptr : std::static_pointer_cast<const T>(it->second);
  }

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
  };
  std::map<Key, std::shared_ptr<const void>> assets_;
};

}  // namespace engine
