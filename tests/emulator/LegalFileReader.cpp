#include "LegalFileReader.h"

#include <cctype>
#include <map>

namespace legalfile {

namespace {

const std::map<std::string, std::size_t> kLengths = {{"E01", 166}, {"E02", 272}, {"E12", 101}, {"E13", 72},
                                                     {"E14", 191}, {"E15", 267}, {"E18", 80}};

// One record's fields by 1-based position; a field that breaks its kind is noted as a problem.
class Fields {
  public:
    Fields(const std::string& line, std::size_t lineNumber, std::vector<std::string>& problems)
        : line_(line),
          where_("line " + std::to_string(lineNumber) + " (" + line.substr(0, 3) + ")"),
          problems_(problems) {}

    std::string x(std::size_t position, std::size_t width) const {
        std::string value = line_.substr(position - 1, width);
        value.erase(value.find_last_not_of(' ') + 1);
        return value;
    }

    std::int64_t n(std::size_t position, std::size_t width) const {
        const std::string value = line_.substr(position - 1, width);
        for (const char c : value) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                problems_.push_back(where_ + ": position " + std::to_string(position) + " is not N: '" +
                                    value + "'");
                return 0;
            }
        }
        return std::stoll(value);
    }

    // D (8) or H (6): digits, kept as text.
    std::string digits(std::size_t position, std::size_t width) const {
        n(position, width);
        return line_.substr(position - 1, width);
    }

    // One of the letters a flag may hold.
    std::string flag(std::size_t position, const std::string& allowed) const {
        const std::string value = line_.substr(position - 1, 1);
        if (allowed.find(value) == std::string::npos) {
            problems_.push_back(where_ + ": position " + std::to_string(position) + " holds '" + value + "'");
        }
        return value;
    }

  private:
    const std::string& line_;
    std::string where_;
    std::vector<std::string>& problems_;
};

Header header(const Fields& f) {
    return {f.x(4, 20),       f.x(25, 7),  f.x(32, 20),  f.x(52, 20), f.x(113, 3), f.digits(128, 8),
            f.digits(136, 8), f.x(144, 8), f.x(152, 15), f.n(96, 3),  f.n(116, 6), f.n(122, 6)};
}

User user(const Fields& f) {
    f.digits(233, 8);
    f.digits(241, 6);
    return {f.digits(45, 14), f.x(73, 40), f.x(113, 120), f.n(247, 6), f.n(253, 18), f.n(271, 2)};
}

Reduction reduction(const Fields& f) {
    Reduction z;
    z.crz = f.n(47, 6);
    z.coo = f.n(53, 6);
    z.cro = f.n(59, 6);
    z.movementDate = f.digits(65, 8);
    z.printedDate = f.digits(73, 8);
    z.printedTime = f.digits(81, 6);
    z.gross = f.n(87, 14);
    f.flag(101, "SN");
    return z;
}

Receipt receipt(const Fields& f) {
    Receipt r;
    r.ccf = f.n(47, 6);
    r.coo = f.n(53, 6);
    r.date = f.digits(59, 8);
    r.subtotal = f.n(67, 14);
    r.discount = f.n(81, 13);
    r.discountKind = f.flag(94, "VP ");
    r.surcharge = f.n(95, 13);
    r.surchargeKind = f.flag(108, "VP ");
    r.net = f.n(109, 14);
    r.cancelled = f.flag(123, "SN");
    r.cancelledSurcharge = f.n(124, 13);
    r.order = f.flag(137, "DA ");
    r.buyerName = f.x(138, 40);
    r.buyerId = f.digits(178, 14);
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

// Records in a file's order: E01, E02, the Z records with theirs, then the receipts with theirs.
class Assembler {
  public:
    explicit Assembler(File& file) : file_(file) {}

    void add(const std::string& type, const std::string& line, std::size_t number) {
        const Fields f(line, number, file_.problems);
        const auto wrong = [&](const std::string& why) {
            file_.problems.push_back("line " + std::to_string(number) + " (" + type + "): " + why);
        };
        const int stage = stageOf(type);
        if (stage < stage_ || (stage == 0 && number != 1) || (stage == 1 && number != 2)) {
            wrong("out of order");
        }
        stage_ = stage;
        if (type == "E01") {
            file_.header = header(f);
        } else if (type == "E02") {
            file_.user = user(f);
        } else if (type == "E12") {
            file_.reductions.push_back(reduction(f));
        } else if (type == "E13" || type == "E18") {
            if (file_.reductions.empty() || file_.reductions.back().crz != f.n(47, 6)) {
                return wrong("not after its Z's E12");
            }
            auto& list = type == "E13" ? file_.reductions.back().partials : file_.reductions.back().payments;
            list.emplace_back(type == "E13" ? f.x(53, 7) : f.x(53, 15),
                              type == "E13" ? f.n(60, 13) : f.n(68, 13));
        } else if (type == "E14") {
            file_.receipts.push_back(receipt(f));
        } else if (type == "E15") {
            if (file_.receipts.empty() || file_.receipts.back().coo != f.n(47, 6) ||
                file_.receipts.back().ccf != f.n(53, 6)) {
                return wrong("not after its receipt's E14");
            }
            file_.receipts.back().items.push_back(item(f));
        }
    }

  private:
    static int stageOf(const std::string& type) {
        return type == "E01" ? 0 : type == "E02" ? 1 : (type == "E14" || type == "E15") ? 3 : 2;
    }

    File& file_;
    int stage_ = 0;
};

void checkLine(const std::string& line, std::size_t number, File& file, Assembler& assembler) {
    const std::string type = line.substr(0, 3);
    const auto length = kLengths.find(type);
    if (length == kLengths.end()) {
        file.problems.push_back("line " + std::to_string(number) + ": unknown record '" + type + "'");
        return;
    }
    if (line.size() != length->second) {
        file.problems.push_back("line " + std::to_string(number) + " (" + type +
                                "): " + std::to_string(line.size()) + " columns, not " +
                                std::to_string(length->second));
        return;
    }
    for (const char c : line) {
        if (c < 0x20 || c > 0x7E) {
            file.problems.push_back("line " + std::to_string(number) + " (" + type + "): not plain ASCII");
            return;
        }
    }
    assembler.add(type, line, number);
}

void expect(std::vector<std::string>& failures, bool holds, const std::string& what, std::int64_t found,
            std::int64_t wanted) {
    if (!holds) {
        failures.push_back(what + ": " + std::to_string(found) + ", expected " + std::to_string(wanted));
    }
}

void reconcileReduction(const Reduction& z, std::int64_t afterCoo, const File& file,
                        const std::map<std::int64_t, ZFigures>& figures, std::vector<std::string>& failures) {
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
    if (!file.receipts.empty()) {  // a file of the fiscal memory alone holds none
        std::int64_t receipts = 0;
        for (const auto& r : file.receipts) {
            receipts += r.coo > afterCoo && r.coo < z.coo && r.cancelled == "N" ? r.net : 0;
        }
        expect(failures, receipts == net, which + " receipts that stand", receipts, net);
    }
    const auto known = figures.find(z.crz);
    if (known == figures.end()) {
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
    }
    expect(failures, standing == r.subtotal, which + " items that stand", standing, r.subtotal);
    const std::int64_t net = r.subtotal - r.discount + r.surcharge;
    expect(failures, r.net == net, which + " net total", r.net, net);
}

}  // namespace

std::int64_t Reduction::partial(const std::string& code) const {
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

File read(const std::string& bytes) {
    File file;
    Assembler assembler(file);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            file.problems.push_back("the last record does not end in CR LF");
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        checkLine(line, ++number, file, assembler);
        start = end + 2;
    }
    return file;
}

std::vector<std::string> reconcile(const File& file, const std::map<std::int64_t, ZFigures>& figures,
                                   std::int64_t grandTotal) {
    std::vector<std::string> failures = file.problems;
    expect(failures, file.user.grandTotal == grandTotal, "E02 GT", file.user.grandTotal, grandTotal);
    std::int64_t afterCoo = 0;
    for (const auto& z : file.reductions) {
        reconcileReduction(z, afterCoo, file, figures, failures);
        afterCoo = z.coo;
    }
    for (const auto& r : file.receipts) {
        reconcileReceipt(r, failures);
    }
    if (!file.reductions.empty()) {
        expect(failures, file.header.firstCrz == file.reductions.front().crz, "E01 first CRZ",
               file.header.firstCrz, file.reductions.front().crz);
        expect(failures, file.header.lastCrz == file.reductions.back().crz, "E01 last CRZ",
               file.header.lastCrz, file.reductions.back().crz);
    }
    return failures;
}

}  // namespace legalfile
