// What each item of the serial, fiscal and non-fiscal groups must send and show: one row per item.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ExpectedArgument.h"
#include "RecordingLibrary.h"

struct DocumentCommand {
    const char* component;
    const char* function;
    std::vector<ExpectedArgument> arguments;
    std::u16string t1;                     // row T1 after the click
    std::vector<std::u16string> messages;  // with the buffers filled by knownPatternFiller()
    bool refreshes = true;
};

void PrintTo(const DocumentCommand& command, std::ostream* out);

const std::vector<DocumentCommand>& documentCommands();

// Writes "0123456789..." into a call's first buffer and "WXYZ..." into its second, so a
// message shows which buffer each piece came from and that every character was kept.
recording::BufferFiller knownPatternFiller();
