#pragma once

#include <chrono>
#include <string>

// "H:MM:SS" of a wait, the hours with at least hourDigits digits (leading zeros); a wait past zero
// reads as no wait at all.
std::string CountdownText(std::chrono::seconds wait, int hourDigits);
