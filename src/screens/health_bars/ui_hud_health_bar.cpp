/*
 * Listens to HealthSystem::onHealthChange while enabled and turns each report into what the bars
 * show. With isPlayer set, UpdateHealth drives the main bar, the following bar and the warning
 * image. Otherwise LogicForAIHealthBar records the report in enemies and states_, two lists that
 * run in parallel, and Render draws the three slots from them. Bosses are listed too, but ShowBoss
 * draws them straight from the report. Update takes out entries that are gone or have been quiet
 * too long.
 */
#include "screens/health_bars/ui_hud_health_bar.h"

#include <algorithm>
#include <cctype>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/language/localization_dont_destroy.h"

namespace {
constexpr float kWarningBelow = 0.2f;
constexpr float kBossPhaseSplit = 0.5f;
const engine::Color kBossFirstPhase{0.85f, 0.1f, 0.1f, 1};

// The translated name; the name itself when there is no translation for it.
std::string TranslatedName(const std::string& name) {
  const std::string term = "names/" + name;
  const std::string text = LocalizationDontDestroy::Translate(term);
  return text == term ? name : text;
}

std::string Upper(std::string text) {
  // The parameter is an unsigned char because toupper is undefined for most negative values, which
  // a plain char may hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void Show(engine::Slider* bar, bool show) {
  if (bar) bar->gameObject().SetActive(show);
}

// The bar's width follows the enemy's hit points before the difficulty scaled them, from half
// width up to full width at 1000.
float BarWidth(const HealthSystem* health) {
  // The multiplier is held at 1 or more, so the division is always defined. MaxHp 1400 with
  // multiplier 2 gives a width of 0.7; MaxHp 300 with multiplier 1 gives 0.3, which is raised to
  // 0.5, as is a unit without a HealthSystem.
  const int multiplier = std::max(1, GameConstants::curHealthMultiplier.Get());
  const float hp = health ? static_cast<float>(health->MaxHp) : 0;
  return engine::Mathf::Clamp(hp * 0.001f / static_cast<float>(multiplier), 0.5f, 1.0f);
}

// Reads the enemy's own isBossAI, not the isBoss flag of a health report. An empty handle or an
// object without EnemyActions counts as no boss.
bool IsBossEntry(const engine::Handle<engine::GameObject>& entry) {
  const EnemyActions* actions = entry ? entry->GetComponent<EnemyActions>() : nullptr;
  return actions && actions->isBossAI;
}
}  // namespace

void UIHUDHealthBar::RegisterMethods(engine::MethodTable& m) {
  m.Add("HideOnDestroy", &UIHUDHealthBar::HideOnDestroy);
  m.Add("HideOnDestroy2", &UIHUDHealthBar::HideOnDestroy2);
  m.Add("HideOnDestroy3", &UIHUDHealthBar::HideOnDestroy3);
}

void UIHUDHealthBar::OnEnable() {
  // The callback captures this, so the subscription must end before the component does; OnDisable
  // uses the stored number for that.
  subscription_ = HealthSystem::onHealthChange.Subscribe(
      this, [this](float percentage, engine::GameObject* unit, bool isBoss) {
        UpdateHealth(percentage, unit, isBoss);
      });
}

void UIHUDHealthBar::OnDisable() {
  HealthSystem::onHealthChange.Unsubscribe(subscription_);
  subscription_ = 0;
}

void UIHUDHealthBar::Start() {
  oldHealth = 10000;
  if (isPlayer) {
    SetPlayerPortraitAndName();
    return;
  }
  const float frame = engine::Time::DeltaTime();
  // These strings must match the names added in RegisterMethods, so rename both together.
  Invoke("HideOnDestroy", frame);
  Invoke("HideOnDestroy2", frame);
  Invoke("HideOnDestroy3", frame);
  // The names are kept out of the bars, so they do not stretch with a bar's width.
  engine::RectTransform* holder =
      HpSlider ? HpSlider->GetComponent<engine::RectTransform>()->parentRect() : nullptr;
  for (const auto* field : {&nameField, &nameField2, &nameField3})
    if (*field && holder) (*field)->GetComponent<engine::RectTransform>()->SetParent(holder, true);
  Show(bossSlider.Get(), false);
}

void UIHUDHealthBar::SetPlayerPortraitAndName() {
  if (!playerPortrait) return;
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  const HealthSystem* health = hero ? hero->GetComponent<HealthSystem>() : nullptr;
  if (!health) return;
  playerPortrait->SetPicture(health->HUDPortrait);
  if (nameField) nameField->SetText(TranslatedName(health->PlayerName));
}

void UIHUDHealthBar::UpdateHealth(float percentage, engine::GameObject* unit, bool isBoss) {
  if (!unit) return;
  if (!isPlayer) {
    if (unit->CompareTag("Enemy")) LogicForAIHealthBar(unit, percentage, isBoss);
    return;
  }
  if (!unit->CompareTag("Player") || !HpSlider) return;
  // The slide is given oldHealth before the lines below replace it. On a drop from 0.8 to 0.5 the
  // main bar jumps to 0.5 while the second bar slides there from 0.8.
  StartCoroutine(MoveOverSeconds(oldHealth, percentage, 1));
  HpSlider->SetValue(percentage);
  oldHealth = HpSlider->value();
  // The comparison is strict: the warning shows at 0.19 but not at exactly 0.2, and it goes away
  // again when health recovers.
  if (vignett) vignett->gameObject().SetActive(percentage < kWarningBelow);
}

engine::Routine UIHUDHealthBar::MoveOverSeconds(float initial, float end, float seconds) {
  engine::Handle<engine::Slider> bar = secondarHealthSlider;
  if (!bar) co_return;
  // The first slide starts from a full bar, not from the bar's out-of-range start value.
  const float from = engine::Mathf::Clamp(initial, bar->minValue(), bar->maxValue());
  float elapsed = 0, reached = from;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    // The slider can be destroyed between frames, so the handle is tested after each wait.
    if (!bar) co_return;
    bar->SetValue(reached);
    elapsed += engine::Time::DeltaTime();
    reached = engine::Mathf::Lerp(from, end, elapsed / seconds);
  }
  // The loop ends without showing its last reached value, so the exact end is set here.
  bar->SetValue(end);
}

// Both lists lose the same index, which keeps enemies[i] and states_[i] about the same enemy. The
// index must be in range, and later entries move down by one.
void UIHUDHealthBar::RemoveEntry(size_t index) {
  enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(index));
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Leaves after the first removal, since the erase shifts the list under the loop. With the list
// boss, A, B it is A that goes, and B moves up behind the boss.
void UIHUDHealthBar::MakeRoom() {
  for (size_t i = 0; i < enemies.size(); ++i)
    if (!(isBossAdded && enemies[i] == boss)) return RemoveEntry(i);
}

void UIHUDHealthBar::LogicForAIHealthBar(engine::GameObject* ai, float percentage, bool isBoss) {
  if (!ai) return;
  if (isBoss) boss = ai;
  const engine::Handle<engine::GameObject> unit = ai;
  auto listed = std::find(enemies.begin(), enemies.end(), unit);
  // Only a newcomer makes room: a hit on a listed enemy leaves every other bar in place.
  if (listed == enemies.end()) {
    if (enemies.size() >= 3) MakeRoom();
    enemies.push_back(unit);
    states_.emplace_back();
    // push_back may move the vector's storage, so the old iterator can't be used. The new last
    // enemy pairs with the state just added at the end of states_.
    listed = enemies.end() - 1;
  }
  EntryState& state = states_[static_cast<size_t>(listed - enemies.begin())];
  state.percentage = percentage;
  if (isBoss) {
    ShowBoss(*ai, percentage);
  } else {
    // Every new report pushes the hide time forward. A boss report leaves hideAt at 0, which
    // Update takes as no hide time.
    state.hideAt = engine::Time::GameTime() + kSlotHideDelay;
  }
  Render();
}

// Slots follow list positions, index 0 being slot 1. A boss entry still takes up its position, so
// the list boss, A leaves slot 1 hidden and shows A in slot 2.
void UIHUDHealthBar::Render() {
  for (int slot = 1; slot <= 3; ++slot) {
    const size_t index = static_cast<size_t>(slot - 1);
    engine::GameObject* enemy = index < enemies.size() ? enemies[index].Get() : nullptr;
    if (enemy && !IsBossEntry(enemies[index]))
      ShowEnemy(slot, *enemy, states_[index].percentage);
    else
      HideSlot(slot);
  }
  for (engine::Slider* bar : {HpSlider.Get(), HpSlider2.Get(), HpSlider3.Get(), bossSlider.Get()}) {
    if (!bar) continue;
    const engine::Vector3 scale = bar->transform().localScale();
    // Runs after the slots are drawn, so the widths set by ShowEnemy pass through this limit as
    // well.
    bar->transform().SetLocalScale({engine::Mathf::Clamp01(scale.x), 1, scale.z});
  }
}

void UIHUDHealthBar::ShowBoss(engine::GameObject& ai, float percentage) {
  engine::Slider* bar = bossSlider.Get();
  // Each phase spreads half of the boss's health over the whole bar. At 0.75 the range is 0.5 to 1
  // and the bar is half full; at 0.25 the range is 0 to 0.5 and it is half full again. Exactly 0.5
  // still belongs to the first phase and shows an empty bar.
  const bool firstPhase = percentage >= kBossPhaseSplit;
  if (bar) {
    bar->SetMinValue(firstPhase ? kBossPhaseSplit : 0);
    bar->SetMaxValue(firstPhase ? 1 : kBossPhaseSplit);
  }
  if (bossSliderBG) bossSliderBG->SetColor(firstPhase ? kBossFirstPhase : engine::Color::white());
  if (bossSecondarySlider) bossSecondarySlider->SetActive(firstPhase);
  engine::Log::Info("boss logic");
  isBossAdded = true;
  Show(bar, true);
  // The value goes in after the range above, so it is measured against the current phase.
  if (bar) bar->SetValue(percentage);
  const EnemyActions* actions = ai.GetComponent<EnemyActions>();
  // The term is looked up in upper case here, unlike the slot names, and the upper-case name is
  // shown if there is no translation.
  if (bossNameField && actions) bossNameField->SetText(TranslatedName(Upper(actions->enemyName)));
}

void UIHUDHealthBar::ShowEnemy(int slot, engine::GameObject& enemy, float percentage) {
  const SlotView view = Slot(slot);
  if (!view.bar) return;
  Show(view.bar, true);
  view.bar->transform().SetLocalScale({BarWidth(enemy.GetComponent<HealthSystem>()), 1, 1});
  const EnemyActions* actions = enemy.GetComponent<EnemyActions>();
  if (view.name) view.name->SetText(actions ? TranslatedName(actions->enemyName) : std::string());
  view.bar->SetValue(percentage);
}

UIHUDHealthBar::SlotView UIHUDHealthBar::Slot(int slot) const {
  if (slot == 1) return {HpSlider.Get(), nameField.Get()};
  if (slot == 2) return {HpSlider2.Get(), nameField2.Get()};
  if (slot == 3) return {HpSlider3.Get(), nameField3.Get()};
  return {nullptr, nullptr};
}

void UIHUDHealthBar::HideSlot(int slot) {
  const SlotView view = Slot(slot);
  Show(view.bar, false);
  if (view.name) view.name->SetText("");
  if (extraObject) extraObject->SetEnabled(false);
}

void UIHUDHealthBar::HideEntry(int slot) {
  const size_t index = static_cast<size_t>(slot - 1);
  // Taking an enemy out moves the later ones down a slot, which is why Render follows. With A, B,
  // C listed, hiding slot 1 leaves B in slot 1 and C in slot 2.
  if (index < enemies.size() && !IsBossEntry(enemies[index])) RemoveEntry(index);
  HideSlot(slot);
  Render();
}

void UIHUDHealthBar::HideOnDestroy() { HideEntry(1); }
void UIHUDHealthBar::HideOnDestroy2() { HideEntry(2); }
void UIHUDHealthBar::HideOnDestroy3() { HideEntry(3); }

void UIHUDHealthBar::Update() {
  if (isPlayer || enemies.empty()) return;
  const double now = engine::Time::GameTime();
  bool removed = false;
  // Walks from the back, so a removal only shifts entries already looked at. The test happens
  // before the decrement, so the unsigned index never wraps inside the body.
  for (size_t i = enemies.size(); i-- > 0;) {
    const bool gone = !enemies[i];
    // A boss entry does not time out; it leaves here only once its handle is empty.
    const bool quiet = !IsBossEntry(enemies[i]) && states_[i].hideAt > 0 && now >= states_[i].hideAt;
    if (gone || quiet) {
      RemoveEntry(i);
      removed = true;
    }
  }
  if (removed) Render();
}
