/*
 * Parses a fixed-width fiscal text file into linked records, then checks its sums, identities and
 * signature. read splits the bytes on CR LF, checkLine turns away lines of wrong type, length or
 * characters, and Assembler slices the rest by position and ties them by key once the input is
 * done. Layout trouble does not stop the reading: it gathers as text in File::problems, which the
 * parsing helpers share by reference. reconcile takes the finished File, starts from those
 * problems and adds what fails against the file's own figures and against Expected.
 */
#include "LegalFileReader.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <tuple>

namespace legalfile {

namespace {

// The record types in the order the file groups them, with their lengths.
const std::vector<std::pair<std::string, std::size_t>> kTypes = {
    {"E01", 166}, {"E02", 272}, {"E12", 101}, {"E13", 72},  {"E14", 191}, {"E15", 267},
    {"E16", 90},  {"E17", 80},  {"E18", 80},  {"E21", 106}, {"EAD", 259}};

// The index is both the group's place in the file and the way to its length in kTypes: E01 gives
// 0, E12 gives 2, EAD gives 10. Reordering the table therefore changes the order that add accepts.
// An unknown type gives -1, which must be tested before indexing.
int rankOf(const std::string& type) {
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (kTypes[i].first == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One record's fields by 1-based position; a field that breaks its kind is noted as a problem.
class Fields {
  public:
    // Keeps references to the line and the problem list, so both must outlive the object.
    // Positions are not checked here: substr would throw past the end, which the length test in
    // checkLine rules out beforehand.
    Fields(const std::string& line, std::string where, std::vector<std::string>& problems)
        : line_(line), where_(std::move(where)), problems_(problems) {}

    std::string x(std::size_t position, std::size_t width) const {
        std::string value = line_.substr(position - 1, width);
        // For a field of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased. Leading blanks stay.
        value.erase(value.find_last_not_of(' ') + 1);
        return value;
    }

    std::int64_t n(std::size_t position, std::size_t width) const {
        const std::string value = line_.substr(position - 1, width);
        // A field with a non-digit, blanks and signs included, is noted and read as 0, so parsing
        // goes on. The widest field read this way has 18 digits, which fits std::int64_t.
        if (!std::all_of(value.begin(), value.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            problem(position, "is not N: '" + value + "'");
            return 0;
        }
        return std::stoll(value);
    }

    // D (8) or H (6): digits of a real date or time, or blanks when absent; kept as text.
    std::string moment(std::size_t position, std::size_t width) const {
        const std::string value = line_.substr(position - 1, width);
        if (value == std::string(width, ' ')) {
            return value;
        }
        // The date 20240315 gives a = 3 and b = 15; the time 235960 gives a = 23, b = 59, c = 60
        // and is noted for its seconds. The day is held to 31 whatever the month. A non-digit is
        // noted by n and read as 0, which for a date is noted again as month 0.
        const std::int64_t digits = n(position, width);
        const bool date = width == 8;
        const int a = static_cast<int>(date ? digits / 100 % 100 : digits / 10000);
        const int b = static_cast<int>(date ? digits % 100 : digits / 100 % 100);
        const int c = static_cast<int>(digits % 100);
        if (date ? (a < 1 || a > 12 || b < 1 || b > 31) : (a > 23 || b > 59 || c > 59)) {
            problem(position, "is not a " + std::string(date ? "date" : "time") + ": '" + value + "'");
        }
        return value;
    }

    // One of the letters a flag may hold.
    std::string flag(std::size_t position, const std::string& allowed) const {
        const std::string value = line_.substr(position - 1, 1);
        if (allowed.find(value) == std::string::npos) {
            problem(position, "holds '" + value + "'");
        }
        // A refused letter is still returned, so later comparisons of flags can meet values
        // outside the list.
        return value;
    }

  private:
    void problem(std::size_t position, const std::string& what) const {
        problems_.push_back(where_ + ": position " + std::to_string(position) + " " + what);
    }

    const std::string& line_;
    std::string where_;
    std::vector<std::string>& problems_;
};

// Fields 2-4 of every record after E01: the printer, as E01 names it.
void checkPrinter(const Fields& f, const Header& header, const std::string& where,
                  std::vector<std::string>& problems) {
    // Compares with the header as it stands when the record arrives. If the E01 was turned away or
    // comes later, serial and model are still empty, and records that name a printer are noted
    // too.
    if (f.x(4, 20) != header.serial || f.x(24, 1) != "" || f.x(25, 20) != header.model) {
        problems.push_back(where + ": fields 2-4 do not name E01's printer");
    }
}

// The values follow the order of Header's members, texts first and numbers last, not the order of
// the file, so a change to the struct must be repeated here. The first two moments are checked for
// form and not stored.
Header header(const Fields& f) {
    f.moment(82, 8);
    f.moment(90, 6);
    return {f.x(4, 20),  f.x(25, 7),       f.x(32, 20),      f.x(52, 20), f.x(99, 14),
            f.x(113, 3), f.moment(128, 8), f.moment(136, 8), f.x(144, 8), f.x(152, 15),
            f.n(96, 3),  f.n(116, 6),      f.n(122, 6)};
}

User user(const Fields& f) {
    f.moment(233, 8);
    f.moment(241, 6);
    return {f.x(45, 14), f.x(73, 40), f.x(113, 120), f.n(247, 6), f.n(253, 18), f.n(271, 2)};
}

// Fills what the E12 itself holds. The three lists stay empty until link brings the records of the
// same CRZ, and the flag at 101 is checked without being kept.
Reduction reduction(const Fields& f) {
    Reduction z;
    z.crz = f.n(47, 6);
    z.coo = f.n(53, 6);
    z.cro = f.n(59, 6);
    z.movementDate = f.moment(65, 8);
    z.printedDate = f.moment(73, 8);
    z.printedTime = f.moment(81, 6);
    z.gross = f.n(87, 14);
    f.flag(101, "SN");
    return z;
}

Receipt receipt(const Fields& f) {
    Receipt r;
    r.ccf = f.n(47, 6);
    r.coo = f.n(53, 6);
    r.date = f.moment(59, 8);
    r.subtotal = f.n(67, 14);
    r.discount = f.n(81, 13);
    r.discountKind = f.flag(94, "VP");
    r.surcharge = f.n(95, 13);
    r.surchargeKind = f.flag(108, "VP");
    r.net = f.n(109, 14);
    r.cancelled = f.flag(123, "SN");
    r.cancelledSurcharge = f.n(124, 13);
    r.order = f.flag(137, "DA ");
    r.buyerName = f.x(138, 40);
    r.buyerId = f.x(178, 14);
    // Read again as a number for the digit check alone; buyerId stays text, which keeps its
    // leading zeros. A blank field is noted as well.
    f.n(178, 14);
    return r;
}

Item item(const Fields& f) {
    Item i;
    i.number = f.n(59, 3);
    i.code = f.x(62, 14);
    i.description = f.x(76, 100);
    i.quantity = f.n(176, 7);
    i.unit = f.x(183, 3);
    i.unitPrice = f.n(186, 8);
    i.discount = f.n(194, 8);
    i.surcharge = f.n(202, 8);
    i.net = f.n(210, 14);
    i.totalizer = f.x(224, 7);
    i.cancelled = f.flag(231, "SPN");
    i.cancelledQuantity = f.n(232, 7);
    i.cancelledValue = f.n(239, 13);
    i.cancelledSurcharge = f.n(252, 13);
    i.rounding = f.flag(265, "AT");
    i.quantityDecimals = static_cast<int>(f.n(266, 1));
    i.priceDecimals = static_cast<int>(f.n(267, 1));
    return i;
}

Document document(const Fields& f) {
    Document d;
    d.coo = f.n(47, 6);
    d.gnf = f.n(53, 6);
    d.grg = f.n(59, 6);
    d.cdc = f.n(65, 4);
    d.crz = f.n(69, 6);
    d.kind = f.x(75, 2);
    // The lookup would also find a lone letter such as R, or nothing at all, inside the list. The
    // size test turns those away, since x has already trimmed trailing blanks.
    if (std::string("RZ LX MF CN NC RG CC RV CM").find(d.kind) == std::string::npos || d.kind.size() != 2) {
        f.flag(75, "");
    }
    d.date = f.moment(77, 8);
    d.time = f.moment(85, 6);
    return d;
}

Payment payment(const Fields& f) {
    // Ordered by Payment's members, so the method at 65 comes after the amounts at 80 and 94.
    return {f.n(47, 6), f.n(53, 6), f.n(59, 6), f.n(80, 13), f.n(94, 13), f.x(65, 15), f.flag(93, "SPN")};
}

// The records of one line at a time, each kept by its key; linking comes after the last line.
struct Lines {
    std::vector<std::tuple<std::int64_t, std::string, std::int64_t, std::string>>
        totalizers;                                                                // crz, type, value, name
    std::vector<std::tuple<std::int64_t, std::int64_t, Item, std::size_t>> items;  // coo, ccf, item, line
    std::vector<std::pair<Payment, std::size_t>> payments;
};

// The key each group is ordered by; it may not go back within its group.
std::vector<std::int64_t> keyOf(const std::string& type, const Fields& f) {
    // Positions 47 to 52 hold the CRZ in these types, the COO in E15, E16 and E21, but the CCF in
    // E14, which is why E14 is keyed from 53.
    if (type == "E12" || type == "E13" || type == "E17" || type == "E18") {
        return {f.n(47, 6)};
    }
    if (type == "E14") {
        return {f.n(53, 6)};
    }
    if (type == "E15") {
        // Vectors compare element by element, so item numbers count within one COO: {100, 2}
        // follows {100, 1}, and {101, 1} follows both.
        return {f.n(47, 6), f.n(59, 3)};
    }
    return type == "E16" || type == "E21" ? std::vector<std::int64_t>{f.n(47, 6)}
                                          : std::vector<std::int64_t>{};
}

// Holds a reference to the File it fills, which must stay alive until link is done. Call add for
// the accepted lines in file order, then link once: the queues are not emptied, so a second call
// would attach the same records again.
class Assembler {
  public:
    explicit Assembler(File& file) : file_(file) {}

    void add(const std::string& type, const std::string& line, std::size_t number) {
        const std::string where = "line " + std::to_string(number) + " (" + type + ")";
        const Fields f(line, where, file_.problems);
        const int rank = rankOf(type);
        const auto key = keyOf(type, f);
        const bool strict = type == "E12" || type == "E14" || type == "E15" || type == "E16";
        // Strict types may not repeat a key; the others may, as one Z has several E13s and one
        // document several E21s. E01 and E02 have empty keys, so a repeat of them is caught by its
        // line number instead.
        if (rank < rank_ || (rank == 0 && number != 1) || (rank == 1 && number != 2) ||
            (rank == rank_ && (strict ? key <= key_ : key < key_))) {
            file_.problems.push_back(where + ": out of order");
        }
        // The state moves on even after a misplaced record, so in E14, E12, E14 the E12 alone is
        // noted. The record is still parsed and kept.
        rank_ = rank;
        key_ = key;
        file_.types.push_back(type);
        if (type != "E01" && type != "EAD") {
            checkPrinter(f, file_.header, where, file_.problems);
        }
        if (type == "E01") {
            file_.header = header(f);
        } else if (type == "E02") {
            file_.user = user(f);
        } else if (type == "E12") {
            file_.reductions.push_back(reduction(f));
        } else if (type == "E13") {
            lines_.totalizers.emplace_back(f.n(47, 6), type, f.n(60, 13), f.x(53, 7));
        } else if (type == "E17" || type == "E18") {
            lines_.totalizers.emplace_back(f.n(47, 6), type, f.n(68, 13), f.x(53, 15));
        } else if (type == "E14") {
            file_.receipts.push_back(receipt(f));
        } else if (type == "E15") {
            lines_.items.emplace_back(f.n(47, 6), f.n(53, 6), item(f), number);
        } else if (type == "E16") {
            file_.documents.push_back(document(f));
        } else if (type == "E21") {
            lines_.payments.emplace_back(payment(f), number);
        } else if (type == "EAD") {
            file_.signature = line.substr(3);
        }
    }

    // Each E13, E17, E18 to the E12 of its CRZ; each E15 to the E14 of its COO and CCF; each E21 to
    // the E14 or E16 of its COO.
    void link() {
        // By now the reductions are complete, so a record that came out of order still finds its
        // own. A value without a reduction is noted and dropped. The conditional below yields the
        // chosen member itself, not a copy, so the pair lands in the reduction.
        for (auto& [crz, type, value, name] : lines_.totalizers) {
            const auto z = std::find_if(file_.reductions.begin(), file_.reductions.end(),
                                        [&](const Reduction& r) { return r.crz == crz; });
            if (z == file_.reductions.end()) {
                file_.problems.push_back(type + " of CRZ " + std::to_string(crz) + ": no E12");
                continue;
            }
            (type == "E13"   ? z->partials
             : type == "E17" ? z->nonFiscal
                             : z->payments)
                .emplace_back(name, value);
        }
        for (auto& [coo, ccf, i, number] : lines_.items) {
            const auto r = std::find_if(file_.receipts.begin(), file_.receipts.end(),
                                        [&](const Receipt& x) { return x.coo == coo && x.ccf == ccf; });
            if (r == file_.receipts.end()) {
                file_.problems.push_back("line " + std::to_string(number) +
                                         " (E15): no E14 of its COO and CCF");
                continue;
            }
            r->items.push_back(i);
        }
        for (auto& [p, number] : lines_.payments) {
            const auto r = std::find_if(file_.receipts.begin(), file_.receipts.end(),
                                        [&](const Receipt& x) { return x.coo == p.coo; });
            const auto d = std::find_if(file_.documents.begin(), file_.documents.end(),
                                        [&](const Document& x) { return x.coo == p.coo; });
            // A shared COO is not enough: a receipt needs the same CCF and a GNF of 0, a document
            // the same GNF and a CCF of 0. A payment with COO 12 and CCF 5 does not attach to a
            // receipt with COO 12 and CCF 6.
            if (r != file_.receipts.end() && r->ccf == p.ccf && p.gnf == 0) {
                r->payments.push_back(p);
            } else if (d != file_.documents.end() && p.ccf == 0 && d->gnf == p.gnf) {
                d->payments.push_back(p);
            } else {
                file_.problems.push_back("line " + std::to_string(number) + " (E21): no document of its COO");
            }
        }
    }

  private:
    File& file_;
    Lines lines_;
    int rank_ = 0;
    std::vector<std::int64_t> key_;
};

void checkLine(const std::string& line, std::size_t number, File& file, Assembler& assembler) {
    // A line shorter than three characters gives a shorter type, which rankOf does not know. Lines
    // turned away here are not entered in types, so a malformed EAD also counts as missing at the
    // end of read.
    const std::string type = line.substr(0, 3);
    const int rank = rankOf(type);
    if (rank < 0) {
        file.problems.push_back("line " + std::to_string(number) + ": unknown record '" + type + "'");
        return;
    }
    // Must come before add, whose fixed positions reach the last column of a type, such as 267 in
    // E15.
    if (line.size() != kTypes[rank].second) {
        file.problems.push_back("line " + std::to_string(number) + " (" + type +
                                "): " + std::to_string(line.size()) + " columns, not " +
                                std::to_string(kTypes[rank].second));
        return;
    }
    // Bytes from 0x80 up fail whether char is signed or not: they are negative in one case and
    // above 0x7E in the other.
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
        file.problems.push_back("line " + std::to_string(number) + " (" + type + "): not plain ASCII");
        return;
    }
    assembler.add(type, line, number);
}

void expect(std::vector<std::string>& failures, bool holds, const std::string& what, std::int64_t found,
            std::int64_t wanted) {
    if (!holds) {
        failures.push_back(what + ": " + std::to_string(found) + ", expected " + std::to_string(wanted));
    }
}

// Names in leaving count as 0, so the plain sum less this one isolates the value of the names left
// out.
std::int64_t sumOf(const Named& named, const std::set<std::string>& leaving = {}) {
    std::int64_t sum = 0;
    for (const auto& [name, value] : named) {
        sum += leaving.count(name) != 0 ? 0 : value;
    }
    return sum;
}

struct Day {
    std::int64_t afterCoo = 0, untilCoo = 0;  // its documents' COOs: after the Z before, up to its own
    // Both ends are open: with the Z before at COO 10 and its own at 25, the day holds 11 to 24.
    bool holds(std::int64_t coo) const { return coo > afterCoo && coo < untilCoo; }
};

void reconcileDocuments(const Reduction& z, const Day& day, const File& file,
                        std::vector<std::string>& failures) {
    const std::string which = "Z " + std::to_string(z.crz);
    // AT and AS do not enter the net, here or in reconcileReduction, so the two formulas must
    // change together. An absent totalizer counts as 0.
    const std::int64_t net =
        z.gross - z.partial("Can-T") - z.partial("Can-S") - z.partial("DT") - z.partial("DS");
    std::int64_t standing = 0;
    std::int64_t cancelled = 0;
    std::int64_t paid = 0;
    for (const auto& r : file.receipts) {
        if (!day.holds(r.coo)) {
            continue;
        }
        standing += r.cancelled == "N" ? r.net : 0;
        for (const auto& i : r.items) {
            // A P item counts with its cancelledValue, while its net still stands in the receipt:
            // net 600 and cancelledValue 400 add 400 here and 600 to the standing items in
            // reconcileReceipt.
            cancelled += i.cancelled == "S" ? i.net : i.cancelled == "P" ? i.cancelledValue : 0;
        }
        // A receipt cancelled after its close took its subtotal's adjustment back with its items.
        cancelled += r.cancelled == "S" ? r.net - r.subtotal : 0;
        for (const auto& p : r.payments) {
            paid += p.amount - p.reversedAmount;
        }
    }
    for (const auto& d : file.documents) {
        for (const auto& p : day.holds(d.coo) ? d.payments : std::vector<Payment>{}) {
            paid += p.amount - p.reversedAmount;
        }
    }
    expect(failures, standing == net, which + " receipts that stand", standing, net);
    expect(failures, cancelled == z.partial("Can-T") + z.partial("Can-S"), which + " cancelled items",
           cancelled, z.partial("Can-T") + z.partial("Can-S"));
    if (!z.payments.empty()) {
        // Change is not taken off the E21 amounts, so TROCO is left out and both sides are
        // compared before change.
        const std::int64_t methods = sumOf(z.payments, {"TROCO"});
        expect(failures, paid == methods, which + " E21 payments of its day against its E18", paid, methods);
    }
}

void reconcileReduction(const Reduction& z, const Day& day, const File& file, const Expected& expected,
                        std::vector<std::string>& failures) {
    const std::string which = "Z " + std::to_string(z.crz);
    std::int64_t taxes = 0;
    for (const auto& [code, value] : z.partials) {
        taxes += isTaxCode(code) ? value : 0;
    }
    const std::int64_t cancelled = z.partial("Can-T") + z.partial("Can-S");
    const std::int64_t discount = z.partial("DT") + z.partial("DS");
    const std::int64_t surcharge = z.partial("AT") + z.partial("AS");
    const std::int64_t net = z.gross - cancelled - discount;
    expect(failures, taxes == net, which + " tax totalizers", taxes, net);
    expect(failures, z.partial("OPNF") == sumOf(z.nonFiscal), which + " OPNF", z.partial("OPNF"),
           sumOf(z.nonFiscal));
    if (!z.payments.empty()) {
        if (z.payments.back().first != "TROCO") {
            failures.push_back(which + ": its last E18 is not TROCO");
        }
        // The difference of the two sums is what TROCO holds. With methods of 10000 and TROCO of
        // 1000, less is 9000; a net of 8500 and a non-fiscal sale of 500 ask for the same 9000.
        // Totalizers in cashMoves are left out of the wanted sum.
        const std::int64_t change = sumOf(z.payments) - sumOf(z.payments, {"TROCO"});
        const std::int64_t less = sumOf(z.payments, {"TROCO"}) - change;
        const std::int64_t wanted = net + sumOf(z.nonFiscal, expected.cashMoves);
        expect(failures, less == wanted, which + " E18 less TROCO", less, wanted);
    }
    const auto rz = std::find_if(file.documents.begin(), file.documents.end(),
                                 [&](const Document& d) { return d.kind == "RZ" && d.crz == z.crz; });
    if (!file.receipts.empty()) {  // a file of the fiscal memory alone holds no documents
        // Found by CRZ and then held to the COO, so a wrong COO fails like a missing record.
        if (rz == file.documents.end() || rz->coo != z.coo) {
            failures.push_back(which + ": no E16 RZ of its CRZ and COO");
        }
        reconcileDocuments(z, day, file, failures);
    }
    const auto known = expected.figures.find(z.crz);
    // Without figures there is nothing to compare, so one failure stands for the five checks
    // below; the file's inner checks have already run.
    if (known == expected.figures.end()) {
        failures.push_back(which + ": not in the fiscal memory");
        return;
    }
    const ZFigures& f = known->second;
    expect(failures, z.gross == f.gross, which + " gross", z.gross, f.gross);
    expect(failures, cancelled == f.cancelled, which + " Can-T + Can-S", cancelled, f.cancelled);
    expect(failures, discount == f.discount, which + " DT + DS", discount, f.discount);
    expect(failures, surcharge == f.surcharge, which + " AT + AS", surcharge, f.surcharge);
    expect(failures, net == f.net, which + " net", net, f.net);
}

void reconcileReceipt(const Receipt& r, std::vector<std::string>& failures) {
    const std::string which = "COO " + std::to_string(r.coo);
    std::int64_t standing = 0;
    for (const auto& item : r.items) {
        standing += item.cancelled == "S" ? 0 : item.net;
        if (r.cancelled == "S" && item.cancelled != "S") {
            failures.push_back(which + " item " + std::to_string(item.number) +
                               ": not S in a cancelled receipt");
        }
        // An S item must carry zeros here, because reconcileDocuments counts its whole net as
        // cancelled and does not look at cancelledValue.
        if (item.cancelled != "P" && (item.cancelledQuantity != 0 || item.cancelledValue != 0)) {
            failures.push_back(which + " item " + std::to_string(item.number) +
                               ": cancelled figures without P");
        }
    }
    // In a cancelled receipt the S items leave standing at 0 while the subtotal may keep its
    // figure, so the two are compared for N alone.
    if (r.cancelled == "N") {
        expect(failures, standing == r.subtotal, which + " items that stand", standing, r.subtotal);
    }
    // Checked for cancelled receipts too. Discount and surcharge enter as amounts whatever their
    // kind flag: 1000 - 100 + 50 gives 950.
    const std::int64_t net = r.subtotal - r.discount + r.surcharge;
    expect(failures, r.net == net, which + " net total", r.net, net);
    std::int64_t paid = 0;
    for (const auto& p : r.payments) {
        paid += p.amount;
        // A net other than 0 is what tells a receipt cancelled after its close from one cancelled
        // before it.
        if (r.cancelled == "S" && r.net != 0 && p.reversed != "S") {
            failures.push_back(which + ": a payment of a receipt cancelled after its close is not reversed");
        }
    }
    // Paying more than the net is accepted, since change is not taken off: 1000 against 900
    // passes, 800 does not.
    if (r.cancelled == "N" && paid < r.net) {
        failures.push_back(which + ": its E21 payments take " + std::to_string(paid) + ", less than " +
                           std::to_string(r.net));
    }
}

}  // namespace

std::int64_t Reduction::partial(const std::string& code) const {
    // Returns the first match, so a code repeated under one CRZ counts once here, while loops over
    // the list add both values.
    for (const auto& [name, value] : partials) {
        if (name == code) {
            return value;
        }
    }
    return 0;
}

bool isTaxCode(const std::string& code) {
    if (code == "F1" || code == "I1" || code == "N1" || code == "FS1" || code == "IS1" || code == "NS1") {
        return true;
    }
    // The long form is two digits, T or S, and four digits, as in 01T1800. Can-T and OPNF already
    // fail on their length.
    if (code.size() != 7 || (code[2] != 'T' && code[2] != 'S')) {
        return false;
    }
    for (const std::size_t at : {0, 1, 3, 4, 5, 6}) {
        if (!std::isdigit(static_cast<unsigned char>(code[at]))) {
            return false;
        }
    }
    return true;
}

bool validCnpj(const std::string& digits) {
    if (digits.size() != 14 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); })) {
        return false;
    }
    // Weighted sum modulo 11, where a rest of 0 or 1 gives digit 0. For 112223330001 the sum is
    // 102, the rest 3 and the digit 8; with that 8 appended the sum is 120, the rest 10 and the
    // digit 1.
    const auto check = [&](std::size_t count) {
        int sum = 0;
        int weight = static_cast<int>(count) - 7;  // 5..2 then 9..2 for 12 digits; 6..2 then 9..2 for 13
        for (std::size_t i = 0; i < count; ++i) {
            sum += (digits[i] - '0') * weight;
            weight = weight == 2 ? 9 : weight - 1;
        }
        const int rest = sum % 11;
        return rest < 2 ? 0 : 11 - rest;
    };
    return check(12) == digits[12] - '0' && check(13) == digits[13] - '0';
}

bool signatureHolds(const File& file, const std::string& publicPem) {
    // 256 hex digits make 128 bytes, the signature length of a 1024-bit key. The fixed even length
    // also means the loop below takes whole pairs.
    if (file.signature.size() != 256) {
        return false;
    }
    std::string signature;
    for (std::size_t i = 0; i < file.signature.size(); i += 2) {
        signature += static_cast<char>(std::stoi(file.signature.substr(i, 2), nullptr, 16));
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(publicPem.data(), static_cast<int>(publicPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // key is null when the PEM text cannot be read. The bit size ties the key to the 128 bytes of
    // signature and block.
    if (!key || EVP_PKEY_get_bits(key.get()) != 1024) {
        return false;
    }
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                        &EVP_PKEY_CTX_free);
    unsigned char block[128];
    // Goes in as the room in block and comes out as the number of bytes written, which is tested
    // below.
    std::size_t size = sizeof block;
    // Without padding OpenSSL returns the raw block and checks no structure in it, so the leading
    // byte and the digest are compared by hand at the end.
    if (EVP_PKEY_verify_recover_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) != 1 ||
        EVP_PKEY_verify_recover(context.get(), block, &size,
                                reinterpret_cast<const unsigned char*>(signature.data()),
                                signature.size()) != 1 ||
        size != 128) {
        return false;
    }
    unsigned char digest[16];
    unsigned int digestSize = 0;
    EVP_Digest(file.signedBytes.data(), file.signedBytes.size(), digest, &digestSize, EVP_md5(), nullptr);
    return block[0] == 0x10 && std::equal(digest, digest + 16, block + 1);
}

std::string publicKeyOf(const std::string& file) {
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_file(file.c_str(), "r"), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    // A file that cannot be opened leaves in null and so key null, and the same return covers both
    // failures.
    if (!key || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1) {
        return "";
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    // data points into memory that out owns, so the text is copied before out is freed on return.
    return std::string(data, static_cast<std::size_t>(size));
}

File read(const std::string& bytes) {
    File file;
    Assembler assembler(file);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        // An unfinished last line is not parsed. If it was the EAD, the missing record is noted as
        // well after the loop.
        if (end == std::string::npos) {
            file.problems.push_back("the last record does not end in CR LF");
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        if (line.starts_with("EAD")) {
            // start is the first byte of the EAD line, so the CR LF of the record before it is
            // part of the signed bytes. They are cut from the raw input, even when checkLine then
            // turns the EAD away.
            file.signedBytes = bytes.substr(0, start);
            if (end + 2 != bytes.size()) {
                file.problems.push_back("line " + std::to_string(number + 1) + " (EAD): not the last record");
            }
        }
        // number goes up here, lines turned away included, so it matches the line in the file; the
        // message above adds 1 because it comes earlier.
        checkLine(line, ++number, file, assembler);
        start = end + 2;
    }
    if (file.types.empty() || file.types.back() != "EAD") {
        file.problems.push_back("no EAD record at the end");
    }
    // Has to follow the last add and precede the return, as the queued records reach file through
    // this call.
    assembler.link();
    return file;
}

std::vector<std::string> reconcile(const File& file, const Expected& expected) {
    // Layout problems come first in the result, so a File that read badly cannot come back without
    // failures.
    std::vector<std::string> failures = file.problems;
    if (!signatureHolds(file, expected.publicPem)) {
        failures.push_back("the EAD does not verify with the printer's public key");
    }
    // Both numbers are judged once an E01 was read. Without an E02 the user's CNPJ is empty and
    // fails on its length.
    if (std::find(file.types.begin(), file.types.end(), "E01") != file.types.end() &&
        (!validCnpj(file.header.cnpj) || !validCnpj(file.user.cnpj))) {
        failures.push_back("the CNPJ's check digits fail: E01 " + file.header.cnpj + ", E02 " +
                           file.user.cnpj);
    }
    if (std::find(file.types.begin(), file.types.end(), "E02") != file.types.end()) {
        expect(failures, file.user.grandTotal == expected.grandTotal, "E02 GT", file.user.grandTotal,
               expected.grandTotal);
    }
    // The window slides from Z to Z: afterCoo starts at 0, so the first Z takes the COOs from 1 up
    // to its own. This relies on the reductions standing in the order they were printed.
    Day day;
    for (const auto& z : file.reductions) {
        day.untilCoo = z.coo;
        reconcileReduction(z, day, file, expected, failures);
        day.afterCoo = z.coo;
    }
    // Covers receipts after the last Z too, which no Day holds.
    for (const auto& r : file.receipts) {
        reconcileReceipt(r, failures);
    }
    // front and back follow file order, so they are the lowest and highest CRZ when the E12s are
    // in order; add notes it when they are not.
    if (!file.reductions.empty()) {
        expect(failures, file.header.firstCrz == file.reductions.front().crz, "E01 first CRZ",
               file.header.firstCrz, file.reductions.front().crz);
        expect(failures, file.header.lastCrz == file.reductions.back().crz, "E01 last CRZ",
               file.header.lastCrz, file.reductions.back().crz);
    }
    return failures;
}

}  // namespace legalfile
