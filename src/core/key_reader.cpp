/*
 * Forwards key questions directly to engine::Input and keeps no state of its own.
 */
#include "core/key_reader.h"

#include "engine/input/input.h"

bool KeyReader::Held(engine::Key key) { return engine::Input::GetKey(key); }
bool KeyReader::WentDown(engine::Key key) { return engine::Input::GetKeyDown(key); }
bool KeyReader::BackWentDown() { return engine::Input::GetBackKeyDown(); }
