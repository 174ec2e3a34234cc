// How a factory reset asked for from outside the library ended.
#pragma once

namespace zavro::emu {

enum class ResetOutcome { Done, PortHeld, DocumentOpen, Failed };

// The reason in words, for the tool and the panel; empty for Done.
inline const char* resetRefusal(ResetOutcome outcome) {
    switch (outcome) {
        case ResetOutcome::PortHeld:
            return "a program holds the printer's port: close it (or the program) first";
        case ResetOutcome::DocumentOpen:
            return "a document is open: finish or cancel it first";
        case ResetOutcome::Failed:
            return "the store refused the reset";
        case ResetOutcome::Done:
            break;
    }
    return "";
}

}  // namespace zavro::emu
