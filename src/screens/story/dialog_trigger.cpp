/*
 * Waits for someone to enter its volume, then builds the story panel and equips it. OnTriggerEnter
 * only raises a flag; Update acts on it once an enemy exists, so an early entry is kept, not lost.
 * CreateDialogs then fills in missing speakers, passes everything to the DialogManager and
 * switches the collider off.
 */
#include "screens/story/dialog_trigger.h"

#include "combat/enemies/enemy_ai.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/templates.h"

void DialogTrigger::RegisterMethods(engine::MethodTable& m) {
  // Invoke in CreateDialogs finds the method by this name, so the two strings must match.
  m.Add("HideTrigger", &DialogTrigger::HideTrigger);
}

void DialogTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player") || other.CompareTag("Enemy")) shouldCreateDialog = true;
}

void DialogTrigger::Update() {
  if (!shouldCreateDialog || !engine::World::Current().FindObjectOfType<EnemyActions>()) return;
  engine::Log::Info("looking for ai");
  CreateDialogs();
  // Lowered even when no panel could be made, so a failure is not repeated every frame. The
  // collider is still on in that case, and a new entry can try again.
  shouldCreateDialog = false;
}

void DialogTrigger::CreateDialogs() {
  engine::GameObject* panel = engine::Templates::Instantiate(kDialogsTemplate);
  DialogManager* manager = panel ? panel->GetComponent<DialogManager>() : nullptr;
  if (!manager) {
    engine::Log::Error("story dialog: the \"Dialogs\" template makes no dialog panel");
    if (panel) engine::Destroy(panel);
    return;
  }
  if (createBlackOverlayBeforeStory) manager->isLevelStartDialog = true;
  if (!enemySpeaker) enemySpeaker = NearestEnemy(nullptr);
  // The first speaker is left out of the search, so with a single enemy this stays empty and no
  // second portrait is made.
  if (!enemySpeaker2 && secondSpeaker) enemySpeaker2 = NearestEnemy(enemySpeaker.Get());
  manager->CreateEnemy(enemySpeaker.Get());
  if (enemySpeaker2) manager->CreateEnemy2(enemySpeaker2.Get());
  manager->dialogs = dialogs;
  played_ = true;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  Invoke("HideTrigger", kHideDelay);
}

engine::GameObject* DialogTrigger::NearestEnemy(const engine::GameObject* except) const {
  engine::GameObject* nearest = nullptr;
  float best = 100000;
  for (EnemyAI* ai : engine::World::Current().FindObjectsOfType<EnemyAI>()) {
    if (&ai->gameObject() == except) continue;
    const float d = engine::Vector3::Distance(ai->transform().position(), transform().position());
    engine::Log::Info(engine::Str("dialog speaker candidate ", ai->gameObject().name, " at ", d));
    // Strictly less: of two enemies at the same distance the first one found wins, and one at
    // 100000 or beyond is not chosen.
    if (d < best) {
      best = d;
      nearest = &ai->gameObject();
    }
  }
  engine::Log::Info(engine::Str("dialog speaker: ", nearest ? nearest->name : std::string("none")));
  return nearest;
}

void DialogTrigger::HideTrigger() { gameObject().SetActive(false); }
