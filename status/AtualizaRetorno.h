// The result panel refresh: queries the printer's status text and fills the seven rows.
#pragma once

#include <QStringView>
#include <cstdint>

#include "status/ResultRows.h"

namespace status {

// The printer's status query: fills the 20 single-byte characters of statusText (handed over as
// blanks and a NUL) and returns 0 on success. The window passes the library's function; tests,
// benchmarks and the fuzz target pass their own.
using StatusQuery = std::int32_t (*)(char* statusText);

// Empties the rows, calls queryStatus once, writes T7 from Retorno, decodes the six fields
// into T2-T6 and writes funcName into T1 last. A field that is not a number throws
// EConvertError and leaves that row, the rows after it and T1 empty.
void atualizaRetorno(ResultRows& rows, QStringView funcName, StatusQuery queryStatus);

}  // namespace status
