/*
 * Builds the message around the rejected text, as in ''$00G0''.
 */
#include "status/EConvertError.h"

EConvertError::EConvertError(const QString& convertedText)
    : Exception(QStringLiteral("''%1'' is not a valid integer value").arg(convertedText)) {}
