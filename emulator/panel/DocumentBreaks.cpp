#include "DocumentBreaks.h"

#include "TapeLayout.h"

bool DocumentBreaks::closesDocument(const QString& line) {
    static const QString rule(static_cast<qsizetype>(zavro::emu::kTapeColumns), u'=');
    if (line != rule) {
        return false;
    }
    inside_ = !inside_;
    return !inside_;
}
