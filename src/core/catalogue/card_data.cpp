/*
 * Reads and writes the unlocked and seen flags of hero and accessory cards in the settings store.
 * The setters are const because the card itself does not change: only the stored value under its
 * key does, and it is written with SaveMode::Later.
 */
#include "core/catalogue/accessory_data.h"
#include "core/catalogue/model_data.h"
#include "core/saves/saved_value.h"

bool ModelData::ModelUnlocked() const { return ReadSavedBool(UnlockedKey(), defaultUnlocked); }
void ModelData::SetModelUnlocked(bool value) const { WriteSavedBool(UnlockedKey(), value, SaveMode::Later); }
// Until a value is stored, this follows defaultUnlocked, unlike the accessory flag, which starts
// as false.
bool ModelData::ModelNotification() const { return ReadSavedBool(NotificationKey(), defaultUnlocked); }
void ModelData::SetModelNotification(bool value) const {
  WriteSavedBool(NotificationKey(), value, SaveMode::Later);
}

bool AccessoryData::AccessoryUnlocked() const { return ReadSavedBool(UnlockedKey(), defaultUnlocked); }
void AccessoryData::SetAccessoryUnlocked(bool value) const {
  WriteSavedBool(UnlockedKey(), value, SaveMode::Later);
}
bool AccessoryData::AccessoryNotificaton() const { return ReadSavedBool(NotificationKey(), false); }
void AccessoryData::SetAccessoryNotificaton(bool value) const {
  WriteSavedBool(NotificationKey(), value, SaveMode::Later);
}
