// What the program does once the application object exists: refuse an incomplete library,
// or open the window and run it.
#pragma once

// Returns the exit code. A library lacking any of the 148 functions is reported in an error
// box and on stderr, and the window never opens.
int runExemplo();
