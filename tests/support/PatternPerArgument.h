// A buffer filler that writes a different repeated pattern into each buffer argument, so a
// shown text tells which buffer it came from and that every character was kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "RecordingLibrary.h"

// Fills the buffer passed as argument k (from 0) with patternFor(k), repeated to its size.
recording::BufferFiller fillWithPatternPerArgument(std::function<std::u16string(std::size_t)> patternFor);
