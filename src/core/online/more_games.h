#pragma once

#include <string>

#include "engine/core/component.h"

// The store-link buttons of the "MoreGames" scene.
class MoreGames : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& m);
  // Opens the store page of the package identifier given to the button.
  void OnClickMoreGameButtonAndroidURL(std::string androidURL);
};
