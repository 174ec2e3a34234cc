/*
 * Compares the printer's state after a call with the state kept from the previous pass and gathers
 * one sentence for each accounting identity that fails. The first pass takes a baseline of the
 * day, the journal and the tape. After that, observe() first brings its own model of the day up to
 * date, then tests the stored figures, the paper and the query answers against it. The saved state
 * is replaced last, because the checks work on the difference between the two states.
 */
#include "FiguresAudit.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "model/PrinterClock.h"
#include "runtime/paper/Tape.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/reports/ReportCommands.h"

namespace zavro::emu::audit {

namespace {

// Queries receive a pointer and no length, so each answer asked for here has to fit in this many
// characters.
constexpr std::size_t kAnswerBlanks = 120;

// The answer of a one-buffer query, blanks cut off the end; nothing when the query failed.
std::optional<std::string> ask(std::int32_t (*query)(char16_t*)) {
    std::u16string buffer(kAnswerBlanks, u' ');
    if (query(buffer.data()) != 0) {
        return std::nullopt;
    }
    std::string answer;
    for (const char16_t c : buffer) {
        // The comparisons expect plain ASCII; any other character becomes '?' and so shows up as a
        // difference instead of being cut to one byte.
        answer += c < 0x80 ? static_cast<char>(c) : '?';
    }
    // For an all-blank buffer find_last_not_of gives npos, and npos + 1 wraps to 0, so the answer
    // is an empty string.
    return answer.substr(0, answer.find_last_not_of(' ') + 1);
}

// Empty fields inside the text are kept, but one after a final separator is not: "a,,b" gives
// three parts and "a,b," gives two. An empty text gives none.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::int64_t rateSum(const DayTotals& totals) {
    // The typed zero makes the sum run in 64 bits; a plain 0 would make the accumulator an int.
    return std::accumulate(totals.byTaxRateCents.begin(), totals.byTaxRateCents.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& rate) { return sum + rate.second; });
}

// What an open receipt has put in the day so far: its items as registered, less their
// cancellations. Its adjustments and its share of the rates come at the close.
std::int64_t pendingCents(const DeviceState& state) {
    std::int64_t cents = 0;
    if (state.receipt) {
        for (const auto& item : state.receipt->items) {
            // An item of 1000 cents with 300 cancelled counts as 700. Without an open receipt the
            // result stays 0.
            cents += item.grossCents - item.cancelledCents;
        }
    }
    return cents;
}

std::string money(std::int64_t cents) {
    return std::to_string(cents) + " cents";
}

// The bytes of a file from `offset` on; empty when it cannot be read.
std::string readFrom(const std::filesystem::path& file, off_t offset) {
    std::string text;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, and the
    // caller then gets an empty text.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return text;
    }
    char block[4096];
    // pread works from the offset given, so the loop has to advance it itself. It stops at the end
    // of the file or on an error, and in the latter case the bytes read so far are returned.
    for (ssize_t n = ::pread(fd, block, sizeof block, offset); n > 0;
         n = ::pread(fd, block, sizeof block, offset)) {
        text.append(block, static_cast<std::size_t>(n));
        offset += n;
    }
    ::close(fd);
    return text;
}

// The lines of a reading that carry the day's figures, as they must appear on paper.
std::vector<std::string> figureLines(const DayTotals& totals, std::int64_t grandTotal) {
    // Callers search for each line whole, followed by a line break, so label, spacing and amount
    // must all match what is printed.
    return {leftRight("VENDA BRUTA DIARIA", formatMoney(totals.grossCents)),
            leftRight("CANCELAMENTOS", formatMoney(totals.cancelledCents)),
            leftRight("DESCONTOS", formatMoney(totals.discountCents)),
            leftRight("ACRESCIMOS", formatMoney(totals.surchargeCents)),
            leftRight("VENDA LIQUIDA", formatMoney(totals.netCents())),
            leftRight("TROCO", formatMoney(totals.changeCents)),
            leftRight("GRANDE TOTAL", formatMoney(grandTotal))};
}

// The amount at the end of a printed line ("-3,50", "1.234,56"), unsigned, in cents.
std::int64_t lineAmount(const std::string& line) {
    std::int64_t cents = 0;
    // Without a blank in the line, npos + 1 wraps to 0 and the scan starts at the first character.
    for (auto c = line.begin() + static_cast<std::ptrdiff_t>(line.find_last_of(' ') + 1); c != line.end();
         ++c) {
        if (*c >= '0' && *c <= '9') {
            // Only digits count, so sign, dots and comma drop out: "1.234,56" becomes 123456 and
            // "-3,50" becomes 350. This relies on amounts being printed with two decimals.
            cents = cents * 10 + (*c - '0');
        }
    }
    return cents;
}

// What a fiscal receipt's piece of tape cancels: its items, the parts of items and the receipt.
std::int64_t cancelledOnPaper(const std::string& text) {
    std::int64_t cents = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // No label is the beginning of another, so a line is counted once at most. The match is
        // case-sensitive and must start in the first column.
        for (const char* label : {"cancelamento item ", "cancelamento parcial item ", "TOTAL CANCELADO R$"}) {
            if (line.starts_with(label)) {
                cents += lineAmount(line);
            }
        }
    }
    return cents;
}

// The COOs whose pieces of tape move the fiscal figures in this call: the fiscal receipt open
// before or after it, and the cancellation of a closed receipt it issued.
std::vector<std::int64_t> fiscalCoos(const DeviceState& before, const DeviceState& now) {
    std::vector<std::int64_t> coos;
    for (const auto* state : {&before, &now}) {
        if (state->receipt) {
            // A receipt open both before and after the call enters twice; the list serves only as
            // a membership test, so the repeat changes no sum.
            coos.push_back(state->receipt->coo);
        }
    }
    // Cancelling a closed receipt issues a document of its own, whose COO is the current counter.
    // If a receipt was open before the call, its COO is already in the list.
    if (now.counters.cfc > before.counters.cfc && !before.receipt) {
        coos.push_back(now.counters.coo);
    }
    return coos;
}

}  // namespace

// Expects to run after every call: the transitions are worked out from two successive states, so
// steps that fall between two passes can merge or go unseen.
std::vector<std::string> FiguresAudit::observe() {
    failures_.clear();
    Device& device = exports::device();
    const DeviceState now = device.lastKnownState();
    if (!previous_) {
        if (now.day.open) {
            // With no sales and no open receipt, nothing that matters has been missed and the day
            // can be followed in full. Otherwise the receipts and the tape's cancellations stay
            // unknown, and the checks based on them are skipped.
            const bool fresh = now.day.totals.grossCents == 0 && !now.receipt;
            // The GT at opening is worked back from the current one: a GT of 50000 with gross
            // sales of 1200 gives 48800.
            day_ = Day{now.day.openedAt, now.counters.grandTotalCents - now.day.totals.grossCents, fresh, {}};
            tapeCancelled_ = fresh ? std::optional<std::int64_t>(0) : std::nullopt;
        }
        if (Store* store = device.store()) {
            const auto entries = store->journalAfter(0);
            // Only the last id is kept, so entries printed before the audit began are not
            // compared. The tape's length serves the same purpose below.
            journalSeen_ = entries.empty() ? 0 : entries.back().id;
        }
        tapeSeen_ = static_cast<off_t>(readFrom(device.folder() / kTapeFileName, 0).size());
        // The first pass then compares the state with itself: no transition is seen, but the range
        // checks and the queries still run.
        previous_ = now;
    }
    // This refers into previous_, so previous_ may be overwritten only after the last check that
    // uses it.
    const DeviceState& before = *previous_;
    // Must come before checkState, which needs a receipt closed in this call to be among those
    // that stand already.
    followTransitions(before, now);
    checkState(now);
    checkPaper(before, now);
    checkAnswers(now);
    previous_ = now;
    return failures_;
}

void FiguresAudit::followTransitions(const DeviceState& before, const DeviceState& now) {
    // A different opening time also counts as a new day, which covers a day closed and another
    // opened between two passes.
    if (now.day.open && (!before.day.open || before.day.openedAt != now.day.openedAt)) {
        if (now.day.totals.grossCents != 0) {
            broken("a day opened with gross sales of " + money(now.day.totals.grossCents));
        }
        day_ = Day{now.day.openedAt, now.counters.grandTotalCents, true, {}};
        tapeCancelled_ = 0;
    }
    if (!day_) {
        return;
    }
    const bool cancelled = now.counters.cfc > before.counters.cfc;
    // A receipt counts as closed only if it was open, is gone, no cancellation was counted and the
    // closed receipt has its COO. The COO test keeps an older closed receipt from being recorded
    // in its place.
    if (before.receipt && !now.receipt && !cancelled && now.closedReceipt &&
        now.closedReceipt->coo == before.receipt->coo) {
        day_->standing[now.closedReceipt->coo] = now.closedReceipt->totalCents();
    }
    if (cancelled && !before.receipt) {
        const std::int64_t coo = before.lastReceipt.coo;
        // The erase both removes the receipt and tells whether it was there. It is skipped when
        // the receipts are not fully known, and then checkState does not use the map either.
        if (day_->receiptsKnown && day_->standing.erase(coo) == 0) {
            broken("receipt COO " + std::to_string(coo) + " was cancelled, but it does not stand");
        }
        // Only the latest document may be cancelled, so the last document before the call must be
        // the receipt itself.
        if (before.lastDocument.coo != coo) {
            broken("receipt COO " + std::to_string(coo) + " was cancelled after document COO " +
                   std::to_string(before.lastDocument.coo));
        }
    }
    if (!now.day.open) {
        day_.reset();
    }
}

void FiguresAudit::checkState(const DeviceState& now) {
    const DayTotals& totals = now.day.totals;
    const std::pair<const char*, std::int64_t> fields[] = {
        {"gross", totals.grossCents},        {"cancelled", totals.cancelledCents},
        {"discounts", totals.discountCents}, {"surcharges", totals.surchargeCents},
        {"change", totals.changeCents},      {"net", totals.netCents()}};
    for (const auto& [name, cents] : fields) {
        if (cents < 0 || cents > kMaxDayTotalCents) {
            broken(std::string("the day's ") + name + " is out of its field: " + money(cents));
        }
    }
    if (now.counters.grandTotalCents < 0 || now.counters.grandTotalCents > kMaxGrandTotalCents) {
        broken("the GT is out of its field: " + money(now.counters.grandTotalCents));
    }
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        if (cents < 0) {
            broken("rate " + rate + " totals " + money(cents));
        }
    }
    // The rates take in a receipt only at its close, so an open one is left out: net sales of 5000
    // with 700 pending must match rates adding up to 4300.
    const std::int64_t sold = totals.netCents() - pendingCents(now);
    if (rateSum(totals) != sold) {
        broken("the rates add up to " + money(rateSum(totals)) + ", net sales of closed receipts are " +
               money(sold));
    }
    // Within one day these five figures may only grow; a cancellation raises the cancelled total
    // and leaves gross alone. Across a change of day they start again, so the test is skipped.
    if (previous_ && previous_->day.open && now.day.open && previous_->day.openedAt == now.day.openedAt) {
        const DayTotals& was = previous_->day.totals;
        const std::pair<const char*, bool> monotone[] = {
            {"gross", totals.grossCents < was.grossCents},
            {"cancelled", totals.cancelledCents < was.cancelledCents},
            {"discounts", totals.discountCents < was.discountCents},
            {"surcharges", totals.surchargeCents < was.surchargeCents},
            {"change", totals.changeCents < was.changeCents}};
        for (const auto& [name, down] : monotone) {
            if (down) {
                broken(std::string("the day's ") + name + " went down");
            }
        }
    }
    if (!day_ || !now.day.open) {
        return;
    }
    // The GT follows gross sales, not net ones, so cancellations and discounts must not slow its
    // growth.
    const std::int64_t growth = now.counters.grandTotalCents - day_->grandTotalAtOpen;
    if (growth != totals.grossCents) {
        broken("the GT grew by " + money(growth) + " over the day, gross sales are " +
               money(totals.grossCents));
    }
    // With receipts of 3000 and 1300 standing, sold must be 4300. If the audit joined during the
    // day the map is incomplete and proves nothing.
    if (day_->receiptsKnown) {
        std::int64_t standing = 0;
        for (const auto& [coo, cents] : day_->standing) {
            standing += cents;
        }
        if (standing != sold) {
            broken("the receipts that stand total " + money(standing) +
                   ", net sales of closed receipts are " + money(sold));
        }
    }
}

void FiguresAudit::checkPaper(const DeviceState& before, const DeviceState& now) {
    Store* store = exports::device().store();
    // Without a store there is no journal to compare with, so all the paper checks are skipped.
    if (store == nullptr) {
        return;
    }
    std::string printed;
    std::string zText;
    std::string xText;
    const auto fiscal = fiscalCoos(before, now);
    for (const JournalEntry& entry : store->journalAfter(journalSeen_)) {
        printed += entry.text;
        journalSeen_ = entry.id;
        if (tapeCancelled_ && std::find(fiscal.begin(), fiscal.end(), entry.coo) != fiscal.end()) {
            *tapeCancelled_ += cancelledOnPaper(entry.text);
        }
        // Only the text of the latest document is searched for the day's figures. It goes to the Z
        // if the reduction counter rose, otherwise to the X.
        if (entry.coo == now.counters.coo) {
            (now.counters.crz > before.counters.crz ? zText : xText) += entry.text;
        }
    }
    const std::string tape = readFrom(exports::device().folder() / kTapeFileName, tapeSeen_);
    if (tape != printed) {
        broken("the tape does not read as the journal: tape '" + tape + "', journal '" + printed + "'");
    }
    // Advances by what was read even after a mismatch, so the same stretch of tape is not reported
    // again on the next pass.
    tapeSeen_ += static_cast<off_t>(tape.size());
    if (now.counters.lx > before.counters.lx) {
        for (const auto& line : figureLines(now.day.totals, now.counters.grandTotalCents)) {
            if (xText.find(line + "\n") == std::string::npos) {
                broken("the X reading does not print '" + line + "'");
            }
        }
    }
    // A reduction is checked against the totals before the call, so the comparison with the
    // current day applies only when there was none.
    if (now.counters.crz > before.counters.crz) {
        checkReduction(before, now, zText);
    } else {
        checkTapeCancellations(now);
    }
    // Has to wait until checkReduction has used the sum.
    if (!now.day.open) {
        tapeCancelled_.reset();
    }
}

void FiguresAudit::checkTapeCancellations(const DeviceState& now) {
    if (tapeCancelled_ && now.day.open && *tapeCancelled_ != now.day.totals.cancelledCents) {
        broken("the tape's cancellations add up to " + money(*tapeCancelled_) + ", the day's are " +
               money(now.day.totals.cancelledCents));
    }
}

void FiguresAudit::checkReduction(const DeviceState& before, const DeviceState& now,
                                  const std::string& zText) {
    Store* store = exports::device().store();
    // Asks for the preceding record too, so that the dates can be compared; the first reduction
    // has none, hence the size test further down.
    const auto records = store->fiscalMemory(now.counters.crz - 1, now.counters.crz);
    if (records.empty() || records.back().crz != now.counters.crz) {
        broken("Z " + std::to_string(now.counters.crz) + " left no fiscal-memory record");
        return;
    }
    const FiscalMemoryRecord& record = records.back();
    // The day's figures come from the state before the reduction, while the GT is taken from the
    // state after it.
    const DayTotals& day = before.day.totals;
    if (record.grossCents != day.grossCents || record.cancelledCents != day.cancelledCents ||
        record.discountCents != day.discountCents || record.surchargeCents != day.surchargeCents ||
        record.netCents != day.netCents() || record.grandTotalCents != now.counters.grandTotalCents) {
        broken("the fiscal-memory record differs from the day: " + report::fiscalMemoryLine(record));
    }
    // The movement day must move strictly forward, whereas the moment of reduction may equal the
    // previous one but not precede it.
    if (records.size() == 2 && (movementDay(records.front()) >= movementDay(record) ||
                                records.front().reducedAt > record.reducedAt)) {
        broken("two reductions on one date: " + report::fiscalMemoryLine(record));
    }
    if (tapeCancelled_ && *tapeCancelled_ != record.cancelledCents) {
        broken("the tape's cancellations add up to " + money(*tapeCancelled_) + ", the Z's are " +
               money(record.cancelledCents));
    }
    for (const auto& line : figureLines(day, now.counters.grandTotalCents)) {
        if (zText.find(line + "\n") == std::string::npos) {
            broken("the Z reduction does not print '" + line + "'");
        }
    }
    if (const auto answer = ask(ZAVRO_Obter_Dados_Ultima_RZ);
        answer && *answer != report::fiscalMemoryLine(record)) {
        broken("the last Z is answered as '" + *answer + "'");
    }
}

void FiguresAudit::checkAnswers(const DeviceState& now) {
    const DayTotals& totals = now.day.totals;
    // Amounts are answered as 14 digits with leading zeros, so 123456 cents is expected as
    // "00000000123456". The GT has 18 digits.
    const auto amount = [](std::int64_t cents) { return zeroPadded(cents, 14); };
    const std::pair<std::int32_t (*)(char16_t*), std::string> expected[] = {
        {ZAVRO_Obter_Total_Bruto, amount(totals.grossCents)},
        {ZAVRO_Obter_Total_Cancelado, amount(totals.cancelledCents)},
        {ZAVRO_Obter_Total_Descontos, amount(totals.discountCents)},
        {ZAVRO_Obter_Total_Acrescimos, amount(totals.surchargeCents)},
        {ZAVRO_Obter_Total_Troco, amount(totals.changeCents)},
        {ZAVRO_Obter_Total_Aliquotas, amount(totals.netCents() - pendingCents(now))},
        {ZAVRO_Obter_GT, zeroPadded(now.counters.grandTotalCents, 18)}};
    for (const auto& [query, figure] : expected) {
        if (const auto answer = ask(query); answer && *answer != figure) {
            broken("a query answered '" + *answer + "' for " + figure);
        }
    }
    if (const auto answer = ask(ZAVRO_Obter_Dados_Jornada)) {
        const auto fields = splitAt(*answer, ',');
        // The size is tested first, so the two indexes are read only when all five fields exist.
        // The first three fields are not compared.
        if (fields.size() != 5 || fields[3] != amount(totals.grossCents) ||
            fields[4] != amount(totals.netCents())) {
            broken("the day's data are answered as '" + *answer + "'");
        }
    }
}

}  // namespace zavro::emu::audit
