// Exemplo --check-layout: the window, its menus and a message box are laid out on this machine's
// fonts; the faces they get are printed and every label whose caption would show cut or face of
// fixed pitch is reported, for a packager or a test to see without looking.
#pragma once

#include <ostream>

class TForm1;

// Writes the faces to out and each fault to errors; returns the exit code, 0 when there is none
// and 1 otherwise.
int reportLayout(const TForm1& form, std::ostream& out, std::ostream& errors);
