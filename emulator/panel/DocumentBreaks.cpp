#include "DocumentBreaks.h"

#include "TapeLayout.h"

namespace {

// The footer's last line, as the core's document footer prints it.
constexpr char16_t kFooterStart[] = u"ZAVRO EMULADOR";

}  // namespace

bool DocumentBreaks::closesDocument(const QString& line) {
    static const QString rule(static_cast<qsizetype>(zavro::emu::kTapeColumns), u'=');
    const bool closes = afterFooter_ && line == rule;
    afterFooter_ = line.startsWith(QStringView(kFooterStart));
    return closes;
}
