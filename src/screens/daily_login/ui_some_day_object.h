#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine
struct RewardDayData;

// One day tile of the daily-login strip: the day's label, its first item as an amount or a name,
// a second item as a box with its name, the highlight of the day on offer and the claimed mark.
class UISomeDayObject : public engine::Component {
 public:
  engine::Handle<engine::GameObject> body;       // what the entrance and highlight scale
  engine::Handle<engine::GameObject> highlight;  // frame and rays of the day on offer
  engine::Handle<engine::UiText> dayTextElement1, currencyTextElement1, currencyName1, currencyName22;
  engine::Handle<engine::UiImage> boxImageElement, otherBoxImageElement;
  engine::Handle<engine::GameObject> plusObject, confirmObject;
  engine::Color selectedColor = engine::Color::white();

  // Lays out the day's items; names are translated "dailyLogin/" + the item's name.
  void ShowDay(const RewardDayData& day);
  void SetDayText(const std::string& dayName);
  // Highlights the tile (texts in selectedColor, grown to full size) or puts it back at rest.
  void ToggleOutline(bool em);
  // The tile grows in from nothing to its rest size after time seconds.
  void OnEnterAnimation(float time);
  // Shows the claimed mark, popping in after time seconds.
  void OnEnterConfirmObjectAnimation(float time);
  void ShowConfirm(bool shown);
};
