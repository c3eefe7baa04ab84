#pragma once

#include <memory>
#include <string_view>

#include "engine/services/analytics_sender.h"

namespace engine {

class World;

// Design events sent at most once per installation. Each event goes first into the outbox of the current
// world's settings store, together with its sent-flag, and from there to the sender once it is started;
// an event that the sender cannot take yet stays in the outbox for a later Flush (in this run or the next).
class Analytics {
 public:
  explicit Analytics(std::unique_ptr<AnalyticsSender> sender) : sender_(std::move(sender)) {}

  // Initialises the sender and sends what waits in the outbox; later calls do nothing.
  void Start();
  bool started() const { return started_; }
  // Records eventName unless it was recorded before (false then), and sends the outbox when started.
  bool LogEventOnce(std::string_view eventName);
  // Sends waiting events oldest first, up to the first the sender refuses; the number sent.
  int Flush();

  AnalyticsSender& sender() { return *sender_; }

 private:
  std::unique_ptr<AnalyticsSender> sender_;
  bool started_ = false;
};

// Makes an Analytics over sender the world's Analytics service.
Analytics& InstallAnalytics(World& world, std::unique_ptr<AnalyticsSender> sender);

}  // namespace engine
