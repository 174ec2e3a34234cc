// zavro-emu run as a user runs it, from the tests: what it printed and how it exited.
#pragma once

#include <string>

struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the tool with `environment` ("VAR=value ..." or "env -u VAR ...") in front.
ToolRun runTool(const std::string& environment, const std::string& arguments);
