// zavro-emu-panel --check-layout: the panel laid out on this machine's fonts, the faces it gets
// printed and every clipped label or fixed-pitch face reported, as Exemplo --check-layout does.
#pragma once

#include <ostream>

class PanelWindow;

// Writes the faces to out and each fault to errors; returns the exit code, 0 when there is none
// and 1 otherwise.
int reportPanelLayout(const PanelWindow& panel, std::ostream& out, std::ostream& errors);
