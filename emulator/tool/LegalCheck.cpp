/*
 * Checks a legal file in one pass over its records, then as a whole. Each line must have a known
 * type, the right length, order and characters, and well-formed fields before its figures are
 * added to Sums; later steps read columns by position and rely on those checks. Once the last
 * record is in, the sums are compared, and the signature in the closing EAD record is verified
 * over all the bytes before it. The first failure found ends the check.
 */
#include "LegalCheck.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/reports/LegalSignature.h"

namespace zavro::emu::tool {

namespace {

// One checked column range of a record. An 'N' field must be digits throughout, so blanks or a
// minus sign fail it, while 'D' and 'H' fields may be left blank.
struct Field {
    std::size_t position;  // 1-based
    std::size_t width;
    char kind;  // 'N' digits, 'D' a date or blanks, 'H' a time or blanks
};

// The length counts the columns without the CR LF that ends the line.
struct RecordLayout {
    const char* type;
    std::size_t length;
    std::vector<Field> fields;  // the N, D and H fields; the rest is text
};

// Fields 2-4 of every record after E01 are text; the user number follows them.
const std::vector<RecordLayout>& layouts() {
    // The order of this table is the order the records must have in the file, since the index
    // serves as the rank. Columns read by addToSums must be listed here as 'N' when they are
    // converted to numbers, or the conversion could throw.
    static const std::vector<RecordLayout> kLayouts = {
        {"E01",
         166,
         {{82, 8, 'D'},
          {90, 6, 'H'},
          {96, 3, 'N'},
          {99, 14, 'N'},
          {116, 6, 'N'},
          {122, 6, 'N'},
          {128, 8, 'D'},
          {136, 8, 'D'}}},
        {"E02",
         272,
         {{45, 14, 'N'}, {233, 8, 'D'}, {241, 6, 'H'}, {247, 6, 'N'}, {253, 18, 'N'}, {271, 2, 'N'}}},
        {"E12",
         101,
         {{45, 2, 'N'},
          {47, 6, 'N'},
          {53, 6, 'N'},
          {59, 6, 'N'},
          {65, 8, 'D'},
          {73, 8, 'D'},
          {81, 6, 'H'},
          {87, 14, 'N'}}},
        {"E13", 72, {{45, 2, 'N'}, {47, 6, 'N'}, {60, 13, 'N'}}},
        {"E14",
         191,
         {{45, 2, 'N'},
          {47, 6, 'N'},
          {53, 6, 'N'},
          {59, 8, 'D'},
          {67, 14, 'N'},
          {81, 13, 'N'},
          {95, 13, 'N'},
          {109, 14, 'N'},
          {124, 13, 'N'},
          {178, 14, 'N'}}},
        {"E15",
         267,
         {{45, 2, 'N'},
          {47, 6, 'N'},
          {53, 6, 'N'},
          {59, 3, 'N'},
          {176, 7, 'N'},
          {186, 8, 'N'},
          {194, 8, 'N'},
          {202, 8, 'N'},
          {210, 14, 'N'},
          {232, 7, 'N'},
          {239, 13, 'N'},
          {252, 13, 'N'},
          {266, 1, 'N'},
          {267, 1, 'N'}}},
        {"E16",
         90,
         {{45, 2, 'N'},
          {47, 6, 'N'},
          {53, 6, 'N'},
          {59, 6, 'N'},
          {65, 4, 'N'},
          {69, 6, 'N'},
          {77, 8, 'D'},
          {85, 6, 'H'}}},
        {"E17", 80, {{45, 2, 'N'}, {47, 6, 'N'}, {68, 13, 'N'}}},
        {"E18", 80, {{45, 2, 'N'}, {47, 6, 'N'}, {68, 13, 'N'}}},
        {"E21", 106, {{45, 2, 'N'}, {47, 6, 'N'}, {53, 6, 'N'}, {59, 6, 'N'}, {80, 13, 'N'}, {94, 13, 'N'}}},
    };
    return kLayouts;
}

// The rank is the type's index in the table, which also finds its layout.
std::optional<std::size_t> rankOf(std::string_view type) {
    for (std::size_t rank = 0; rank < layouts().size(); ++rank) {
        if (type == layouts()[rank].type) {
            return rank;
        }
    }
    return std::nullopt;
}

// An empty view passes, so callers depend on fixed widths.
bool allDigits(std::string_view s) {
    for (const char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Needs eight characters, YYYYMMDD. Only the ranges of month and day are checked: 20251217 gives
// month 12 and day 17, and 20250231 passes too.
bool validDate(std::string_view s) {
    if (!allDigits(s)) {
        return false;
    }
    const int month = std::stoi(std::string(s.substr(4, 2)));
    const int day = std::stoi(std::string(s.substr(6, 2)));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool validTime(std::string_view s) {
    // The digits are tested first because stoi would throw on letters. 235959 passes and 240000
    // does not.
    return allDigits(s) && std::stoi(std::string(s.substr(0, 2))) < 24 &&
           std::stoi(std::string(s.substr(2, 2))) < 60 && std::stoi(std::string(s.substr(4, 2))) < 60;
}

// What is wrong with one field, or nothing.
std::optional<std::string> fieldProblem(std::string_view line, const Field& f) {
    // The line's length was compared with its layout before this, so the range lies inside the
    // line.
    const std::string_view value = line.substr(f.position - 1, f.width);
    const bool blank = value.find_first_not_of(' ') == std::string_view::npos;
    const bool good =
        f.kind == 'N' ? allDigits(value) : blank || (f.kind == 'D' ? validDate(value) : validTime(value));
    if (good) {
        return std::nullopt;
    }
    const char* kind = f.kind == 'N' ? "numérico" : f.kind == 'D' ? "data" : "hora";
    return "o campo na posição " + std::to_string(f.position) + " não é " + kind + ": '" +
           std::string(value) + "'";
}

// Reads a number at a 1-based position. The field must have passed the digit check, since stoll
// throws on text that does not start with a number.
std::int64_t n(std::string_view line, std::size_t position, std::size_t width) {
    return std::stoll(std::string(line.substr(position - 1, width)));
}

std::string x(std::string_view line, std::size_t position, std::size_t width) {
    std::string value(line.substr(position - 1, width));
    // For an all-blank value find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
    // value is erased.
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

bool isTaxCode(const std::string& code) {
    if (code == "F1" || code == "I1" || code == "N1" || code == "FS1" || code == "IS1" || code == "NS1") {
        return true;
    }
    // The longer codes are two digits, T or S, and four digits, as in 01T1800.
    return code.size() == 7 && (code[2] == 'T' || code[2] == 'S') && allDigits(code.substr(0, 2)) &&
           allDigits(code.substr(3));
}

// The sums, gathered as the lines are read; each figure remembers the line it came from.
struct Sums {
    struct Receipt {
        std::size_t line = 0;
        std::int64_t subtotal = 0, net = 0, items = 0;
        bool cancelled = false;
    };
    struct Z {
        std::size_t line = 0;
        std::int64_t gross = 0, taxes = 0, cancelled = 0, discounts = 0, nonFiscal = 0, opnf = 0, methods = 0,
                     change = 0;
        bool hasMethods = false;
        bool hasRates = false;  // a Z of an earlier layout kept none
    };
    std::map<std::int64_t, Receipt> receipts;  // by COO
    std::map<std::int64_t, Z> reductions;      // by CRZ
};

std::optional<std::string> addToSums(std::string_view line, std::size_t number, Sums& sums) {
    const std::string type(line.substr(0, 3));
    if (type == "E12") {
        // Sets the line and the gross, with the other figures at zero until the E13, E17 and E18
        // records add to them. A second E12 with the same CRZ would replace the first.
        sums.reductions[n(line, 47, 6)] = {number, n(line, 87, 14)};
    } else if (type == "E13" || type == "E17" || type == "E18") {
        // E12 ranks before these types, so its reduction must already be in the map.
        const auto z = sums.reductions.find(n(line, 47, 6));
        if (z == sums.reductions.end()) {
            return "CRZ sem registro E12";
        }
        const std::int64_t value = type == "E13" ? n(line, 60, 13) : n(line, 68, 13);
        // The code starts at column 53 in all three types but is 7 columns wide in E13 and 15 in
        // the others.
        const std::string code = type == "E13" ? x(line, 53, 7) : x(line, 53, 15);
        Sums::Z& s = z->second;
        if (type == "E17") {
            s.nonFiscal += value;
        } else if (type == "E18") {
            // Set even for a zero value, so that failedSum compares the payments only where the Z
            // lists them.
            s.hasMethods = true;
            (code == "TROCO" ? s.change : s.methods) += value;
        } else if (isTaxCode(code)) {
            s.taxes += value;
            s.hasRates = true;
        } else if (code == "Can-T" || code == "Can-S") {
            s.cancelled += value;
        } else if (code == "DT" || code == "DS") {
            s.discounts += value;
        } else if (code == "OPNF") {
            // An E13 code that matches none of these cases enters no sum.
            s.opnf += value;
        }
    } else if (type == "E14") {
        const std::int64_t subtotal = n(line, 67, 14);
        const std::int64_t net = n(line, 109, 14);
        // A subtotal of 10000 with a discount of 500 and a surcharge of 200 must give a net of
        // 9700.
        if (net != subtotal - n(line, 81, 13) + n(line, 95, 13)) {
            return "o total líquido não é o subtotal menos o desconto mais o acréscimo";
        }
        // Index 122 is column 123, where 'S' marks a cancelled receipt. The items start at 0 and
        // are filled by the E15 records that follow.
        sums.receipts[n(line, 53, 6)] = {number, subtotal, net, 0, line[122] == 'S'};
    } else if (type == "E15") {
        const auto r = sums.receipts.find(n(line, 47, 6));
        if (r == sums.receipts.end()) {
            return "COO sem registro E14";
        }
        // An item with 'S' in column 231 adds nothing to its receipt.
        r->second.items += line[230] == 'S' ? 0 : n(line, 210, 14);
    }
    return std::nullopt;
}

// The first sum that does not hold, with its line.
std::optional<LegalCheckResult> failedSum(const Sums& sums) {
    // Receipts come before reductions, each in the order of its number, so the failure reported is
    // not necessarily the one nearest the top of the file.
    for (const auto& [coo, r] : sums.receipts) {
        // Cancelled receipts are left out of this comparison.
        if (!r.cancelled && r.items != r.subtotal) {
            return LegalCheckResult{false, r.line,
                                    "os itens não somam o subtotal do cupom " + std::to_string(coo)};
        }
    }
    for (const auto& [crz, z] : sums.reductions) {
        // Gross 10000, cancelled 1000 and discounts 500 leave a net of 8500, which the taxed
        // totals must match when the Z has rates.
        const std::int64_t net = z.gross - z.cancelled - z.discounts;
        if (z.hasRates && z.taxes != net) {
            return LegalCheckResult{
                false, z.line,
                "os totalizadores tributados não somam a venda líquida da redução " + std::to_string(crz)};
        }
        if (z.opnf != z.nonFiscal) {
            return LegalCheckResult{false, z.line,
                                    "OPNF não é a soma dos registros E17 da redução " + std::to_string(crz)};
        }
        // With that net of 8500 and 200 of non-fiscal operations, payments of 9000 less 300 of
        // change hold, as both sides are 8700.
        if (z.hasMethods && z.methods - z.change != net + z.nonFiscal) {
            return LegalCheckResult{
                false, z.line,
                "os meios de pagamento menos o troco não somam a venda líquida e as operações "
                "não fiscais da redução " +
                    std::to_string(crz)};
        }
    }
    return std::nullopt;
}

}  // namespace

LegalCheckResult checkLegalFile(const std::string& bytes, const std::string& publicPem) {
    if (bytes.size() < legal::kEadLength) {
        return {false, 0, "o arquivo não termina num registro EAD"};
    }
    // The EAD record has a fixed length, so it is cut from the end without searching. The body
    // keeps its last CR LF, which is part of the signed bytes.
    const std::string_view body(bytes.data(), bytes.size() - legal::kEadLength);
    const std::string_view ead(bytes.data() + body.size(), legal::kEadLength);
    Sums sums;
    std::size_t number = 0;
    std::size_t rank = 0;
    for (std::size_t start = 0; start < body.size();) {
        ++number;
        const auto fail = [&](const std::string& why) { return LegalCheckResult{false, number, why}; };
        const std::size_t end = body.find("\r\n", start);
        if (end == std::string_view::npos) {
            return fail("o registro não termina em CR LF");
        }
        const std::string_view line = body.substr(start, end - start);
        start = end + 2;
        const auto found = rankOf(line.substr(0, 3));
        if (!found) {
            return fail("registro desconhecido '" + std::string(line.substr(0, 3)) + "'");
        }
        const RecordLayout& layout = layouts()[*found];
        // Everything below indexes the line by column, so the exact length must be settled first.
        if (line.size() != layout.length) {
            return fail(std::to_string(line.size()) + " colunas em vez de " + std::to_string(layout.length));
        }
        if (*found < rank || (*found <= 1 && number != *found + 1)) {
            return fail("fora de ordem");
        }
        rank = *found;
        for (const char c : line) {
            // A byte above 0x7F fails either way: it is negative where char is signed and greater
            // than 0x7E where it is not.
            if (c < 0x20 || c > 0x7E) {
                return fail("caractere fora do ASCII simples");
            }
        }
        for (const Field& field : layout.fields) {
            if (const auto problem = fieldProblem(line, field)) {
                return fail(*problem);
            }
        }
        if (const auto problem = addToSums(line, number, sums)) {
            return fail(*problem);
        }
    }
    // The sums wait for the last record because items and payments come after the totals they must
    // match. They go before the signature so that a wrong figure is reported with its line.
    if (const auto failed = failedSum(sums)) {
        return *failed;
    }
    // The signature is checked on the EAD record without its CR LF. That record follows the last
    // one counted, hence number + 1.
    if (!ead.ends_with("\r\n") || !legal::eadSigns(publicPem, ead.substr(0, ead.size() - 2), body)) {
        return {false, number + 1, "a assinatura (EAD) não confere com a chave pública do ECF"};
    }
    return {true, 0, ""};
}

}  // namespace zavro::emu::tool
