// The result panel refresh: queries the printer's status text and fills the seven rows.
#pragma once

#include <QStringView>

#include "ResultRows.h"

namespace status {

// Empties the rows, queries the status, writes T7 from Retorno, decodes the six fields
// into T2-T6 and writes funcName into T1 last. A field that is not a number throws
// EConvertError and leaves that row, the rows after it and T1 empty.
void atualizaRetorno(ResultRows& rows, QStringView funcName);

}  // namespace status
