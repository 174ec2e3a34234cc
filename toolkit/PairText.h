// How a message box shows returned data: a line breaks only at a blank between "NAME:value"
// pairs, never inside one, and the line ends the library left at the end take no room.
#pragma once

#include <QString>

// The text to show for `text`: blanks inside a pair become non-breaking, CR LF becomes a line
// break, trailing blanks and empty lines are dropped. Only for display: the box keeps `text`.
QString unbrokenPairs(const QString& text);
