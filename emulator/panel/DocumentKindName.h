// A journal document's kind as a person reads it: the printed title ("CUPOM FISCAL", "LEITURA X")
// becomes its full name in ordinary case ("Cupom fiscal", "Leitura X"), for the journal's list and
// for the names of exported files.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

QString documentKindName(const std::string& printedTitle);
// Every name the printer's own titles get, to size a list that shows them whole.
QStringList documentKindNames();
