// Exemplo --check-layout: the window is laid out on this machine's fonts and every label whose
// caption would show cut is reported, for a packager or a test to see without looking.
#pragma once

#include <ostream>

class QWidget;

// Writes the window's font to out and each clipped label to errors; returns the exit code,
// 0 when every caption shows whole and 1 otherwise.
int reportClippedLabels(const QWidget& window, std::ostream& out, std::ostream& errors);
