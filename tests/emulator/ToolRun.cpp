/*
 * Runs a command line through the shell, drains its merged output into a string, and only then
 * calls pclose for the exit status. A failed popen, or an end other than a normal exit, yields -1.
 */
#include "ToolRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

ToolRun runTool(const std::string& environment, const std::string& arguments) {
    const std::string command = "env " + environment + " '" ZAVRO_EMU_TOOL "' " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> block{};
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), pipe)) > 0;) {
        run.output.append(block.data(), n);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
