// The outcome of one command: its execution code and, for a bad argument, what and where.
#pragma once

#include "model/ExecutionCode.h"
#include "model/ParameterStatus.h"

namespace zavro::emu {

struct CallResult {
    ExecutionCode code = ExecutionCode::Ok;
    ParameterStatus parameter = ParameterStatus::NoError;
    int field = 0;  // 1-based argument number, 0 when no argument is at fault

    bool ok() const { return code == ExecutionCode::Ok && parameter == ParameterStatus::NoError; }

    static CallResult success() { return {}; }
    static CallResult failure(ExecutionCode failed) { return {failed, ParameterStatus::NoError, 0}; }
    static CallResult badField(int argument, ExecutionCode failed,
                               ParameterStatus status = ParameterStatus::NoError) {
        return {failed, status, argument};
    }
};

// The one spelling of a refusal by execution code, for every command of the core.
inline CallResult fail(ExecutionCode code) {
    return CallResult::failure(code);
}

}  // namespace zavro::emu
