// Row T3: the communication-status texts, which describe the state of the port.
#pragma once

#include <QString>
#include <cstdint>

// The text for a communication status, "Erro interno da biblioteca." for any value not listed.
QString communicationStatusText(std::int32_t value);
