// What the program does once the application object exists: refuse an incomplete library,
// or open the window and run it.
#pragma once

enum class StartMode {
    Window,       // the window runs until the user closes it
    CheckLayout,  // the window opens, its labels are checked and the program exits
};

// Returns the exit code. A library lacking any of the 148 functions is reported in an error
// box and on stderr, and the window never opens.
int runExemplo(StartMode mode = StartMode::Window);
