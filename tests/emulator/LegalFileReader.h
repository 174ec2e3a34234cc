// Reads a legal file of the printer's memory the way accounting software does, by fixed positions,
// links its records by their keys, and runs the checks an accountant makes on it, the signature's
// among them. Knows nothing of the emulator's code.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace legalfile {

struct Header {  // E01
    std::string serial, kind, brand, model, cnpj, command, firstDate, lastDate, libraryVersion, layoutVersion;
    std::int64_t ecf = 0, firstCrz = 0, lastCrz = 0;
};

struct User {  // E02
    std::string cnpj, name, address;
    std::int64_t cro = 0, grandTotal = 0, number = 0;
};

using Named = std::vector<std::pair<std::string, std::int64_t>>;  // in file order

struct Reduction {  // E12 with the E13s, E17s and E18s of its CRZ
    std::int64_t crz = 0, coo = 0, cro = 0, gross = 0;
    std::string movementDate, printedDate, printedTime;
    Named partials;   // E13: code, value
    Named nonFiscal;  // E17: description, value
    Named payments;   // E18: description, value ("TROCO" among them)

    std::int64_t partial(const std::string& code) const;  // 0 when absent
};

struct Item {  // E15
    std::int64_t number = 0, quantity = 0, unitPrice = 0, discount = 0, surcharge = 0, net = 0;
    std::int64_t cancelledQuantity = 0, cancelledValue = 0, cancelledSurcharge = 0;
    int quantityDecimals = 0, priceDecimals = 0;
    std::string code, description, unit, totalizer, cancelled, rounding;
};

struct Payment {  // E21
    std::int64_t coo = 0, ccf = 0, gnf = 0, amount = 0, reversedAmount = 0;
    std::string method, reversed;
};

struct Receipt {  // E14 with the E15s and E21s of its COO
    std::int64_t ccf = 0, coo = 0, subtotal = 0, discount = 0, surcharge = 0, net = 0, cancelledSurcharge = 0;
    std::string date, discountKind, surchargeKind, cancelled, order, buyerName, buyerId;
    std::vector<Item> items;
    std::vector<Payment> payments;
};

struct Document {  // E16 with the E21s of its COO
    std::int64_t coo = 0, gnf = 0, grg = 0, cdc = 0, crz = 0;
    std::string kind, date, time;
    std::vector<Payment> payments;
};

struct File {
    Header header;
    User user;
    std::vector<Reduction> reductions;
    std::vector<Receipt> receipts;
    std::vector<Document> documents;
    std::vector<std::string> types;     // each line's record type, in file order
    std::string signature;              // the EAD's hex digits
    std::string signedBytes;            // every byte before the EAD
    std::vector<std::string> problems;  // what breaks the layout: lengths, characters, fields, order, keys
};

// What the fiscal memory says of a Z, to hold the file against.
struct ZFigures {
    std::int64_t gross = 0, cancelled = 0, discount = 0, surcharge = 0, net = 0;
};

File read(const std::string& bytes);

// Whether a totalizer code names a tax rate: nnTdddd, nnSdddd, F1, I1, N1, FS1, IS1, NS1.
bool isTaxCode(const std::string& code);

// Whether a CNPJ's two check digits are right.
bool validCnpj(const std::string& digits);

// Whether the EAD verifies with the public key (PEM): RSA without padding gives back 0x10 and the MD5
// of every byte before it.
bool signatureHolds(const File& file, const std::string& publicPem);

// The public key (PEM) of a private key kept as PEM in `file`; empty when it cannot be read.
std::string publicKeyOf(const std::string& file);

struct Expected {
    std::map<std::int64_t, ZFigures> figures;  // by CRZ
    std::int64_t grandTotal = 0;               // as Obter_GT says
    std::string publicPem;                     // the printer's public key
    std::set<std::string> cashMoves;           // E17 totalizers no receipt sells (no payment takes them)
};

// The accountant's checks; each failure is one line.
std::vector<std::string> reconcile(const File& file, const Expected& expected);

}  // namespace legalfile
