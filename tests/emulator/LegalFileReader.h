// Reads a legal file of the printer's memory the way accounting software does, by fixed positions,
// and runs the checks an accountant makes on it. Knows nothing of the emulator's code.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace legalfile {

struct Header {  // E01
    std::string serial, kind, brand, model, command, firstDate, lastDate, libraryVersion, layoutVersion;
    std::int64_t ecf = 0, firstCrz = 0, lastCrz = 0;
};

struct User {  // E02
    std::string cnpj, name, address;
    std::int64_t cro = 0, grandTotal = 0, number = 0;
};

struct Reduction {  // E12 with its E13s and E18s
    std::int64_t crz = 0, coo = 0, cro = 0, gross = 0;
    std::string movementDate, printedDate, printedTime;
    std::vector<std::pair<std::string, std::int64_t>> partials;  // code, value, in file order
    std::vector<std::pair<std::string, std::int64_t>> payments;  // description, value

    std::int64_t partial(const std::string& code) const;  // 0 when absent
};

struct Item {  // E15
    std::int64_t number = 0, quantity = 0, unitPrice = 0, discount = 0, surcharge = 0, net = 0;
    std::int64_t cancelledQuantity = 0, cancelledValue = 0, cancelledSurcharge = 0;
    int quantityDecimals = 0, priceDecimals = 0;
    std::string code, description, unit, totalizer, cancelled, rounding;
};

struct Receipt {  // E14 with its E15s
    std::int64_t ccf = 0, coo = 0, subtotal = 0, discount = 0, surcharge = 0, net = 0, cancelledSurcharge = 0;
    std::string date, discountKind, surchargeKind, cancelled, order, buyerName, buyerId;
    std::vector<Item> items;
};

struct File {
    Header header;
    User user;
    std::vector<Reduction> reductions;
    std::vector<Receipt> receipts;
    std::vector<std::string> problems;  // what breaks the layout: lengths, characters, fields, order
};

// What the fiscal memory says of a Z, to hold the file against.
struct ZFigures {
    std::int64_t gross = 0, cancelled = 0, discount = 0, surcharge = 0, net = 0;
};

File read(const std::string& bytes);

// Whether a totalizer code names a tax rate: nnTdddd, nnSdddd, F1, I1, N1, FS1, IS1, NS1.
bool isTaxCode(const std::string& code);

// The accountant's checks; each failure is one line. `figures` by CRZ, `grandTotal` as Obter_GT says.
std::vector<std::string> reconcile(const File& file, const std::map<std::int64_t, ZFigures>& figures,
                                   std::int64_t grandTotal);

}  // namespace legalfile
