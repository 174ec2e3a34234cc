// Raised when a status field is not a number; it ends the command that refreshed the panel.
#pragma once

#include "text/Exception.h"

class EConvertError : public Exception {
  public:
    explicit EConvertError(const QString& convertedText);
};
