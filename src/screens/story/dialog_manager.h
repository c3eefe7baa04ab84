#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/routine.h"

namespace engine {
class Component;
class GameObject;
class LocalizedText;
class UiText;
}  // namespace engine
class BossScript;
class EnemyAI;

struct dialogInfo;

// A story conversation on its panel (the "Dialogs" template): portraits of the hero and the speaking
// enemies, one line per tap or Space press, the enemies frozen meanwhile. It ends (enemies released,
// controls back, the level-start panel opened for a level-start dialog) after its last line and
// destroys itself.
class DialogManager : public engine::Component {
 public:
  enum class AllDialogTypes { PLAYER = 0, ENEMY = 1, ENEMY2 = 2, ACTION = 3 };

  // The first dialog manager created; later ones do not replace it. Reads empty once it is gone.
  static inline engine::Handle<DialogManager> instance;

  engine::Handle<engine::GameObject> player1Holder, enemyHolder, enemy2Holder;  // the speakers' frames
  engine::Handle<engine::UiText> dialogText;
  engine::Handle<engine::LocalizedText> dialogLoc;  // taken from dialogText at start
  engine::Handle<engine::UiText> character1NameText, character2NameText, character3NameText;
  engine::Handle<engine::GameObject> playerSpawnPoint, enemySpawnPoint, enemy2SpawnPoint;  // portrait stands
  std::vector<dialogInfo> dialogs;
  int counter = 0;  // the next line
  engine::Handle<engine::GameObject> actionPanel;
  engine::Handle<engine::UiText> actionDialogText;
  float timeToStart = 0;  // game time of creation + 2 s
  bool dialogSystemReady = false;
  bool isLevelStartDialog = false;

  static void RegisterMethods(engine::MethodTable& m);
  // Takes the instance when none is set, counts the level's dialogs.
  void Awake() override;
  // The hero's portrait, then, after the frame, the first line with the enemies frozen.
  void Start() override;
  // The Space key shows the next line.
  void Update() override;
  // Releases what the dialog froze and shows the controls.
  void OnDestroy() override;

  // The next line, or the end of the dialog after the last; nothing before the panel is ready.
  void ShowDialog();
  // The hero's portrait and name.
  void CreatePlayer();
  // The first (or second) speaker's portrait; an absent unit is logged and leaves the stand empty.
  void CreateEnemy(engine::GameObject* go);
  void CreateEnemy2(engine::GameObject* go);
  // Freezes every enemy (remembering what it changed) or releases exactly what it froze.
  void EnableDisableEnemies(bool enable);

  // Seconds before the special second line of chapter 2, level 9's second dialog may be shown.
  static constexpr float kStartDelay = 2;

 private:
  // One enemy as the freeze found it.
  struct Frozen {
    engine::Handle<EnemyAI> ai;
    bool enableAI = false;
    bool componentEnabled = false;
    bool kinematic = false;
    bool agentEnabled = false;
    engine::Handle<BossScript> boss;  // its boss script, frozen with it
    bool bossEnabled = false;
  };

  engine::Routine StartDialog();
  void EndDialog();
  bool HeldBySpecialTiming() const;
  std::string LineTerm(const dialogInfo& line) const;
  void ShowFrames(AllDialogTypes type);
  void Freeze();
  void Release();

  std::vector<Frozen> frozen_;
};

// One line of a conversation.
struct dialogInfo {
  DialogManager::AllDialogTypes dialogType = DialogManager::AllDialogTypes::PLAYER;
  std::string speakerName;      // the speaker's term under "names/"
  std::string dialog;           // the line's term under "story/"
  std::string alternateDialog;  // the term for a female hero; empty for none
};
