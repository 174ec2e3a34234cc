// Row T2: the parameter-status texts.
#pragma once

#include <QString>
#include <cstdint>

// The text for a parameter status, "Erro não mapeado." for any value not listed.
QString parameterStatusText(std::int32_t value);
