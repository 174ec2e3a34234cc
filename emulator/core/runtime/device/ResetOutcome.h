// How a factory reset asked for from outside the library ended.
#pragma once

namespace zavro::emu {

enum class ResetOutcome { Done, PortHeld, DocumentOpen, Failed };

// The reason in words, for the tool and the panel; empty for Done.
inline const char* resetRefusal(ResetOutcome outcome) {
    switch (outcome) {
        case ResetOutcome::PortHeld:
            return "um programa está com a porta da impressora aberta: feche-a (ou feche o programa) antes";
        case ResetOutcome::DocumentOpen:
            return "há um documento aberto: termine-o ou cancele-o antes";
        case ResetOutcome::Failed:
            return "a memória da impressora recusou a volta ao estado de fábrica";
        case ResetOutcome::Done:
            break;
    }
    return "";
}

}  // namespace zavro::emu
