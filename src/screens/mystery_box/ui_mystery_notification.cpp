/*
 * Obtains the time once, then compares it about once a second with the saved due moment and
 * switches the marks to match. EnableInternetTime starts Query, which either stores the time for
 * Update to count from or schedules another request after a failure. receivedTimeFromInternet
 * gates Update, so the marks keep their last state until a time is known.
 */
#include "screens/mystery_box/ui_mystery_notification.h"

#include <memory>

#include "core/online/server_date.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "screens/effects/ui_pops.h"
#include "screens/mystery_box/mystery_box_time.h"

namespace {
using namespace std::chrono;
constexpr float kRetrySeconds = 5;
// How often the saved due moment is read again while counting, so a video watched on the
// mystery-box screen shows here too.
constexpr double kCheckSeconds = 1;
}  // namespace

void UIMysteryNotification::RegisterMethods(engine::MethodTable& m) {
  m.Add("EnableInternetTime", &UIMysteryNotification::EnableInternetTime);
}

void UIMysteryNotification::Start() {
  myButton = GetComponent<engine::Button>();
  myImage = GetComponent<engine::UiImage>();
  if (engine::Button* button = myButton.Get()) button->SetInteractable(false);
  if (engine::UiImage* image = myImage.Get()) image->SetEnabled(false);
  if (engine::Transform* exclamation = transform().Find("exclamation")) notificationObject = &exclamation->gameObject();
  ShowDue(false);
  started_ = true;
  EnableInternetTime();
}

void UIMysteryNotification::OnEnable() {
  // The first request is left to Start, which looks up the button and image that Query switches
  // on; only later enables ask from here.
  if (started_) EnableInternetTime();
}

void UIMysteryNotification::OnDisable() {
  CancelInvoke("EnableInternetTime");
  receivedTimeFromInternet = false;
}

void UIMysteryNotification::EnableInternetTime() {
  // Drops a pending retry and a running query first, so that at most one Query is waiting at a
  // time.
  CancelInvoke("EnableInternetTime");
  StopCoroutine("Query");
  StartCoroutine(Query(), "Query");
}

engine::Routine UIMysteryNotification::Query() {
  std::shared_ptr<ServerDate> answer = ServerDate::Request();
  // The lambda holds its own shared pointer, so the answer stays alive for as long as the wait
  // needs it.
  auto answered = [answer] { return answer->done; };
  co_await engine::WaitUntil{answered};
  // Even a failed answer makes the button usable; only the marks depend on a valid time.
  if (engine::Button* button = myButton.Get()) button->SetInteractable(true);
  if (engine::UiImage* image = myImage.Get()) image->SetEnabled(true);
  std::optional<DateTime> time = ServerDate::Read(answer->date.value_or(""));
  // The local clock replaces the answer only after the wait, and since it always gives a time, no
  // retry follows.
  if (useLocalTime) time = engine::WallClock::Now();
  receivedTimeFromInternet = time.has_value();
  if (!time) {
    Invoke("EnableInternetTime", kRetrySeconds);
    co_return;
  }
  receivedTime_ = *time;
  receivedAt_ = engine::Time::RealTime();
  // Zero makes the next Update check at once.
  nextCheckAt_ = 0;
}

void UIMysteryNotification::Update() {
  if (!receivedTimeFromInternet || engine::Time::RealTime() < nextCheckAt_) return;
  nextCheckAt_ = engine::Time::RealTime() + kCheckSeconds;
  // Strictly earlier, matching the mystery-box screen. With nothing saved, DueAt lies 4 hours
  // ahead and the marks stay off.
  ShowDue(MysteryBoxTime::DueAt(Now()) < Now());
}

UIMysteryNotification::DateTime UIMysteryNotification::Now() const {
  return receivedTime_ + duration_cast<system_clock::duration>(duration<double>(engine::Time::RealTime() - receivedAt_));
}

void UIMysteryNotification::ShowDue(bool due) {
  due_ = due;
  UiPops::Show(notificationObject, due);
  UiPops::Show(shineObject, due);
}
