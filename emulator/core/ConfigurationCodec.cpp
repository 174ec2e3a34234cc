/*
 * Turns the printer's settings into key-value text and back. Both directions use the same key
 * names, so a key changed in one must be changed in the other or the stored value is lost on
 * reading. Lists are stored as a count plus numbered entries, and plain values under one key each.
 * Decoding works on a Settings object the caller has already filled, whose values stand in for
 * most missing keys.
 */
#include "ConfigurationCodec.h"

#include <array>

namespace zavro::emu {

namespace {

// Builds the key of one field in a numbered entry: at("cheque", 2, "bank") gives "cheque.2.bank".
std::string at(const char* prefix, std::size_t index, const char* field) {
    return std::string(prefix) + "." + std::to_string(index) + "." + field;
}

struct CompanyField {
    const char* key;
    // A pointer to a member names the field without tying it to an object, so one table serves
    // both reading and writing.
    std::string CompanyData::*member;
};

// Encoding and decoding both walk this table, so a new company field needs one entry here and no
// other change in the codec.
constexpr std::array kCompanyFields{
    CompanyField{"company.name", &CompanyData::name},
    CompanyField{"company.street", &CompanyData::street},
    CompanyField{"company.number", &CompanyData::number},
    CompanyField{"company.complement", &CompanyData::complement},
    CompanyField{"company.district", &CompanyData::district},
    CompanyField{"company.city", &CompanyData::city},
    CompanyField{"company.postal_code", &CompanyData::postalCode},
    CompanyField{"company.state", &CompanyData::state},
    CompanyField{"company.phone", &CompanyData::phone},
    CompanyField{"company.fax", &CompanyData::fax},
    CompanyField{"company.contact", &CompanyData::contact},
};

void encodeTables(KeyValueText& out, const Settings& settings) {
    // The count tells the decoder how many entries to read. The number in each key is the position
    // from 0, separate from the entry's own index, which is stored as a field.
    out.set("totalizers", static_cast<std::int64_t>(settings.nonFiscalTotalizers.size()));
    for (std::size_t i = 0; i < settings.nonFiscalTotalizers.size(); ++i) {
        const auto& totalizer = settings.nonFiscalTotalizers[i];
        out.set(at("totalizer", i, "index"), totalizer.index);
        out.set(at("totalizer", i, "name"), totalizer.name);
        out.set(at("totalizer", i, "monetary"), totalizer.monetary);
    }
    out.set("reports", static_cast<std::int64_t>(settings.managementReports.size()));
    for (std::size_t i = 0; i < settings.managementReports.size(); ++i) {
        out.set(at("report", i, "index"), settings.managementReports[i].index);
        out.set(at("report", i, "name"), settings.managementReports[i].name);
    }
    out.set("cheques", static_cast<std::int64_t>(settings.chequeLayouts.size()));
    for (std::size_t i = 0; i < settings.chequeLayouts.size(); ++i) {
        const auto& layout = settings.chequeLayouts[i];
        out.set(at("cheque", i, "bank"), layout.bank);
        out.set(at("cheque", i, "form"), layout.form);
        std::string positions;
        for (const int position : layout.positions) {
            // The comma goes before each number but the first, so 10, 20 and 30 become "10,20,30"
            // and an empty list becomes an empty text.
            positions += (positions.empty() ? "" : ",") + std::to_string(position);
        }
        out.set(at("cheque", i, "positions"), positions);
    }
}

std::vector<int> splitNumbers(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        // atoi gives 0 for a piece that does not start with a number, so "10,,30" is read as 10, 0
        // and 30.
        numbers.push_back(std::atoi(text.substr(start, end - start).c_str()));
        // Steps over the comma. After the last number this lies beyond the end and stops the loop,
        // and a final comma adds no extra number.
        start = end + 1;
    }
    return numbers;
}

void decodeTables(const KeyValueText& in, Settings& settings) {
    // Tells a missing table from an empty one: without the key the caller's totalizers stay, while
    // a stored count of 0 clears them.
    if (in.has("totalizers")) {
        settings.nonFiscalTotalizers.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("totalizers")); ++i) {
            settings.nonFiscalTotalizers.push_back({in.number(at("totalizer", i, "index")),
                                                    in.text(at("totalizer", i, "name")),
                                                    in.flag(at("totalizer", i, "monetary"))});
        }
    }
    if (in.has("reports")) {
        settings.managementReports.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("reports")); ++i) {
            settings.managementReports.push_back(
                {in.number(at("report", i, "index")), in.text(at("report", i, "name"))});
        }
    }
    // Cleared without the presence test used for the other two tables, so no layout the caller
    // passed in survives decoding.
    settings.chequeLayouts.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("cheques")); ++i) {
        // The values fill ChequeLayout by position, so they must keep the order in which it
        // declares bank, form and positions.
        settings.chequeLayouts.push_back({in.number(at("cheque", i, "bank")),
                                          in.number(at("cheque", i, "form")),
                                          splitNumbers(in.text(at("cheque", i, "positions")))});
    }
}

}  // namespace

KeyValueText encodeConfiguration(const Settings& settings) {
    KeyValueText out;
    encodeTables(out, settings);
    out.set("cash_desk", settings.cashDesk);
    out.set("paper_cut", settings.paperCut);
    out.set("daylight_saving", settings.daylightSaving);
    out.set("document_spacing", settings.documentSpacing);
    out.set("line_spacing", settings.lineSpacing);
    out.set("logo.hex", settings.logoHex);
    out.set("logo.quality", settings.logoQuality);
    out.set("logo.enabled", settings.logoEnabled);
    for (const auto& field : kCompanyFields) {
        // The field.member part is evaluated first and then applied to the company, so no brackets
        // are needed.
        out.set(field.key, settings.company.*field.member);
    }
    out.set("currency.singular", settings.currency.singular);
    out.set("currency.plural", settings.currency.plural);
    out.set("log.folder", settings.logFolder);
    out.set("log.enabled", settings.logEnabled);
    return out;
}

// Each plain value is read with its present content as the fallback, so text that lacks newer keys
// still loads and leaves those settings as they were.
void decodeConfiguration(const KeyValueText& in, Settings& settings) {
    decodeTables(in, settings);
    settings.cashDesk = in.number("cash_desk", settings.cashDesk);
    settings.paperCut = in.flag("paper_cut", settings.paperCut);
    settings.daylightSaving = in.flag("daylight_saving", settings.daylightSaving);
    settings.documentSpacing = in.number("document_spacing", settings.documentSpacing);
    settings.lineSpacing = in.number("line_spacing", settings.lineSpacing);
    settings.logoHex = in.text("logo.hex", settings.logoHex);
    settings.logoQuality = in.number("logo.quality", settings.logoQuality);
    settings.logoEnabled = in.flag("logo.enabled", settings.logoEnabled);
    for (const auto& field : kCompanyFields) {
        settings.company.*field.member = in.text(field.key, settings.company.*field.member);
    }
    settings.currency.singular = in.text("currency.singular", settings.currency.singular);
    settings.currency.plural = in.text("currency.plural", settings.currency.plural);
    settings.logFolder = in.text("log.folder", settings.logFolder);
    settings.logEnabled = in.flag("log.enabled", settings.logEnabled);
}

}  // namespace zavro::emu
