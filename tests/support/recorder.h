/*
 * Journals engine callbacks as text: each override appends the label, a dot and the callback's
 * name to a vector the caller supplies. Recorders given the same vector therefore show the order
 * of calls across components.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace testing_support {

// Writes every lifecycle call it receives, prefixed by its label, into a shared journal.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "FocusLost"); }

 private:
  void Note(const char* what) { journal_->push_back(label_ + "." + what); }
  // Borrowed, not owned: the vector must outlive the component, since OnDestroy still writes to
  // it.
  std::vector<std::string>* journal_;
  std::string label_;
};

}  // namespace testing_support
