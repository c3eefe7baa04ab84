#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "screens/story/dialog_manager.h"

namespace engine {
class GameObject;
}

// A trigger volume that starts its story dialog once the hero or an enemy walks into it and an
// enemy is in the level; it plays once, then hides itself.
class DialogTrigger : public engine::Component {
 public:
  static constexpr const char* kDialogsTemplate = "Dialogs";
  static constexpr float kHideDelay = 0.5f;  // game seconds from the dialog to the hidden trigger

  bool createBlackOverlayBeforeStory = false;  // a level-start dialog
  std::vector<dialogInfo> dialogs;
  engine::Handle<engine::GameObject> enemySpeaker, enemySpeaker2;  // the first: the nearest enemy when empty
  bool secondSpeaker = false;  // the second: the next nearest enemy when empty and this is set
  bool shouldCreateDialog = false;

  static void RegisterMethods(engine::MethodTable& m);
  void OnTriggerEnter(engine::Collider& other) override;
  // Creates the dialog once an enemy exists.
  void Update() override;

  // Creates the dialog panel, gives it the speakers and the lines, and disarms the trigger.
  void CreateDialogs();
  void HideTrigger();
  // True once its dialog has been created: it never plays again, even while not yet hidden.
  bool Played() const { return played_; }

 private:
  // The enemy nearest to the trigger other than except, or nullptr.
  engine::GameObject* NearestEnemy(const engine::GameObject* except) const;

  bool played_ = false;
};
