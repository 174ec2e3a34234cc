// The library's ties to the host: the window it reports to, input blocking, waiting for a file, the log.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "runtime/configuration/SettingsCommands.h"
#include "runtime/files/CallerPath.h"
#include "runtime/files/OutputFolder.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr int kMaxWaitSeconds = 600;
constexpr int kMaxPollSeconds = 60;

// What the program told the library about its window; kept for this process only.
struct HostWindow {
    intptr_t window = 0;
    bool inputBlocked = false;
};

HostWindow& hostWindow() {
    static HostWindow host;
    return host;
}

std::int32_t settle(const CallResult& result) {
    return resultCode(device().settle(result));
}

// Polls for the file until it is there or the time is up.
bool waitFor(const OutputFolder& folder, const OutputPath& path, int seconds, int pollSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!folder.exists(path)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(std::chrono::seconds(pollSeconds), deadline - now));
    }
    return true;
}

// Waits for the file, then removes it when asked to.
CallResult awaitFile(const OutputPath& path, int seconds, int pollSeconds, bool remove) {
    const OutputFolder folder(device().folder());
    if (!waitFor(folder, path, seconds, pollSeconds)) {
        return CallResult::failure(ExecutionCode::NoMoreData);
    }
    if (remove && !folder.remove(path)) {
        return CallResult::failure(ExecutionCode::InternalProcessError);
    }
    return CallResult::success();
}

}  // namespace

extern "C" {

int32_t ZAVRO_Sys_Informar_Handle_Janela(intptr_t window) {
    if (window == 0) {
        return settle(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    hostWindow().window = window;
    return settle(CallResult::success());
}

int32_t ZAVRO_Sys_Atualizar_Janela(void) {
    // The emulator draws nothing of its own; refreshing needs only a window to refresh.
    return settle(hostWindow().window != 0 ? CallResult::success()
                                           : CallResult::failure(ExecutionCode::InvalidForState));
}

int32_t ZAVRO_Sys_Aguardar_Arquivo(const char16_t* name, int32_t seconds, int32_t pollSeconds,
                                   int32_t removeFound) {
    Arguments args;
    const auto path = mapCallerFile(args.required(1, name));
    if (args.ok() && !path) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    const int timeout = args.number(2, seconds, 0, kMaxWaitSeconds, ExecutionCode::InvalidNumericField);
    const int poll = args.number(3, pollSeconds, 1, kMaxPollSeconds, ExecutionCode::InvalidNumericField);
    const bool remove = args.number(4, removeFound, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    if (!args.ok()) {
        return refuse(args);
    }
    return settle(awaitFile(*path, timeout, poll, remove));
}

int32_t ZAVRO_Sys_Bloquear_Entradas(int32_t block) {
    if (block != 0 && block != 1) {
        return settle(CallResult::badField(1, ExecutionCode::InvalidNumericField));
    }
    hostWindow().inputBlocked = block == 1;  // no input of its own to block: the flag is only kept
    return settle(CallResult::success());
}

int32_t ZAVRO_Sys_Log(const char16_t* folderName, int32_t enabled) {
    Arguments args;
    const auto folder = mapCallerFolder(args.required(1, folderName));
    if (args.ok() && !folder) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    const bool on = args.number(2, enabled, 0, 1, ExecutionCode::InvalidNumericField) == 1;
    return storing(args, [&](Change& change) {
        return settings::setLog(change, device().folder(), joinRelative(*folder), on);
    });
}

}  // extern "C"
