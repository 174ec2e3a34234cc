// Two fiscal days printed through the library on the tests' clock, for the readers of the journal.
#pragma once

#include <string>

// Day one (16/12/2025): its opening, a receipt of R$ 3,50 (COO 1), an X reading (2), a management
// report (3) whose free text prints the footer's last line and a rule, as a document's end does,
// and its Z (4). Day two (17/12/2025): its opening and an X reading (5). The port stays open.
void printTwoDays();

// The footer's last line as the report prints it among its own lines: the very line the printer
// prints at the end of each document of that moment.
inline const std::string kFakeFooter = "ZAVRO EMULADOR               16/12/2025 14:03:07";
