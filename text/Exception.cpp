/*
 * Keeps an error's text in both UTF-16 and UTF-8.
 */
#include "text/Exception.h"

#include <utility>

// utf8_ is converted from message_, so message_ must stay declared first.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
