#include "core/flow/loading.h"

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"

void Loading::Awake() {
  if (Loading* live = instance.Get(); live && live != this) {
    ++live->coverRequests_;
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void Loading::Start() {
  if (engine::Slider* slider = loadingSlider.Get()) slider->SetValue(slider->minValue());
  if (allLoadingSprites.empty()) return;
  engine::SettingsStore& store = engine::Settings();
  int index = store.GetInt(kSpriteIndexKey, 0);
  // A damaged save or a shorter table than before must not pick a picture that is not there.
  if (index < 0 || index >= static_cast<int>(allLoadingSprites.size())) index = 0;
  if (engine::UiImage* image = bgImage.Get()) image->SetSprite(allLoadingSprites[static_cast<size_t>(index)]);
  store.SetInt(kSpriteIndexKey, index + 1);
  store.Save();
}

void Loading::OnDestroy() {
  if (instance.Get() != this) return;
  // The main menu brings its title back once the cover is gone.
  if (engine::GameObject* menu = engine::GameObject::Find("MainMenu")) menu->BroadcastMessage("ShowTitle");
}

void Loading::UpdateLoading(float /*value*/) {
  if (engine::Slider* slider = loadingSlider.Get())
    slider->SetValue(slider->value() + 0.05f * (slider->maxValue() - slider->minValue()));
}
