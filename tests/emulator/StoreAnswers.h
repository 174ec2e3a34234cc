// What the printer answers about its memory, as one text: used to compare a store before and after a
// change of its layout.
#pragma once

#include <string>

// Runs the counters, totals, tables, last-document and open-receipt queries through the C interface
// and returns "name: answer" lines.
std::string storeAnswers();
