// Every row of the shared status tables, reported by the emulator's own state and encoders and
// decoded by the program's refresh. Both sides take their rows from the same tables, so what this
// catches is a disagreement on where a row sits: a field's digits, a bit, a two-bit field's place,
// or a state of the emulator that reports the wrong row.
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StatusWordFields.h"
#include "model/CommunicationStatus.h"
#include "model/DeviceState.h"
#include "model/ExecutionCode.h"
#include "model/FiscalMemoryRecord.h"
#include "model/ParameterStatus.h"
#include "runtime/device/DeviceStatus.h"
#include "runtime/device/FiscalWord.h"
#include "status/AtualizaRetorno.h"
#include "status/Retorno.h"

namespace {

using namespace zavro::emu;

// The text the next query hands out. It is global because the query is a plain function that
// receives just the buffer, and it has no terminator of its own.
std::array<char, kStatusTextLength> gStatusText{};

std::int32_t emulatorStatusQuery(char* statusText) {
    // Copies the full array, so the refresh's buffer must have room for kStatusTextLength
    // characters; the byte after them is left as it was.
    std::memcpy(statusText, gStatusText.data(), gStatusText.size());
    return 0;
}

// Keeps the last text written to each row; the order and number of writes play no part in these
// tests.
class Rows : public ResultRows {
  public:
    void setRow(ResultRow row, const QString& text) override {
        rows[static_cast<std::size_t>(row) - 1] = text;
    }
    const QString& operator[](ResultRow row) const { return rows[static_cast<std::size_t>(row) - 1]; }

    std::array<QString, 7> rows;
};

// What the emulator reports after a call that went well, on an open port.
struct Reported {
    DeviceState state = DeviceState::factory();
    bool memoryFailed = false;
    // The zeros for the printer and fiscal words are placeholders, since refreshed() overwrites
    // both from the state.
    DeviceStatus fields{0, 0, static_cast<std::uint16_t>(CommunicationStatus::Open),
                        0, 0, static_cast<std::uint16_t>(ExecutionCode::Ok)};

    // The seven rows the refresh makes of the emulator's status text.
    Rows refreshed() {
        // Both words are computed anew from the state on each call, so a test changes them through
        // state or memoryFailed; a value put straight into fields.printer or fields.fiscal would
        // be lost. The other fields go out as the test left them.
        fields.printer = state.printer.word();
        fields.fiscal = fiscalWord(state, memoryFailed);
        // Has to come before the refresh, which reads this text through emulatorStatusQuery.
        gStatusText = formatStatusText(fields);
        // The result row combines this global with the query's own result, so a value left by
        // other code would turn SUCESSO into ERRO.
        Retorno = 0;
        Rows rows;
        status::atualizaRetorno(rows, u"ZAVRO_Teste", emulatorStatusQuery);
        EXPECT_EQ(rows[ResultRow::Retorno], QStringLiteral("SUCESSO"));
        return rows;
    }
};

// How the emulator's state comes to report one row of a word, by the row's name.
using Reach = std::function<void(Reported&)>;

// Two constructors, because the tables spell their texts as char16_t literals while some rows are
// built from texts already held as QString.
struct WordRow {
    WordRow(std::string rowName, QString rowText) : name(std::move(rowName)), text(std::move(rowText)) {}
    WordRow(std::string rowName, const char16_t* rowText)
        : WordRow(std::move(rowName), QString::fromUtf16(rowText)) {}

    std::string name;
    QString text;
};

// Every row of `rows` is either reached, and then decodes as `expected` says, or one this printer
// never reports.
void checkEveryRow(const std::vector<WordRow>& rows, const std::map<std::string, Reach>& reach,
                   const std::set<std::string>& neverReported, ResultRow row,
                   const std::function<QString(const WordRow&)>& expected) {
    // A row that is in neither reach nor neverReported fails, so a row added to a table has to be
    // placed in one of them before the test passes.
    for (const WordRow& tableRow : rows) {
        SCOPED_TRACE(tableRow.name);
        if (neverReported.contains(tableRow.name)) {
            // Catches a name listed on both sides, where the reach entry would otherwise be
            // skipped without notice.
            EXPECT_FALSE(reach.contains(tableRow.name));
            continue;
        }
        const auto found = reach.find(tableRow.name);
        // A fatal failure in a helper returns from the helper alone: the remaining rows of this
        // table are skipped, but the calling test goes on to its next table.
        ASSERT_NE(found, reach.end()) << "no state of the emulator is known to report this row";
        // Built anew for each row, so what one reach function sets does not carry over to the next
        // row.
        Reported reported;
        found->second(reported);
        // The subscript gives a reference into the temporary Rows, which lives until the end of
        // this statement; keep a copy if the text is needed later.
        EXPECT_EQ(reported.refreshed()[row], expected(tableRow));
    }
}

QString text(const char16_t* value) {
    return QString::fromUtf16(value);
}

TEST(StatusRoundTripTest, EveryParameterStatusWithItsField) {
    struct Row {
        ParameterStatus status;
        const char16_t* text;
    };
    // The table file expands the macro once per row, so this array follows the shared table
    // without being edited here.
    const Row kRows[] = {
#define ZAVRO_PARAMETER_STATUS(value, name, text) {ParameterStatus::name, text},
#include "ParameterStatuses.def"
    };
    for (const Row& row : kRows) {
        // Goes through CallResult, as a refused call would, so that the way it carries the status
        // and the field number is part of the check. Field 7 must come out as the two digits 07.
        const CallResult refused = CallResult::badField(7, ExecutionCode::RequiredField, row.status);
        Reported reported;
        reported.fields.parameterStatus = static_cast<int>(refused.parameter);
        reported.fields.fieldInError = refused.field;
        // The field is set for this row too, but the refresh must not show it when the status is
        // no error.
        const QString expected = row.status == ParameterStatus::NoError
                                     ? text(row.text)
                                     : text(row.text) + QStringLiteral(" - Campo com erro: 07");
        EXPECT_EQ(reported.refreshed()[ResultRow::Parametros], expected);
    }
}

TEST(StatusRoundTripTest, EveryCommunicationStatus) {
    struct Row {
        CommunicationStatus status;
        const char16_t* text;
    };
    const Row kRows[] = {
#define ZAVRO_COMMUNICATION_STATUS(value, name, text) {CommunicationStatus::name, text},
#include "CommunicationStatuses.def"
    };
    for (const Row& row : kRows) {
        Reported reported;
        // The status text carries the numeric value, so this checks that the enumerator's value
        // and the decoder's hexadecimal reading agree.
        reported.fields.communication = static_cast<std::uint16_t>(row.status);
        EXPECT_EQ(reported.refreshed()[ResultRow::Comunicacao], text(row.text));
    }
}

TEST(StatusRoundTripTest, EveryRowOfThePrinterWord) {
    // The same table file is read three times, each time with the macros defined anew; the empty
    // one drops the rows that this pass does not want.
    const std::vector<WordRow> kFlags = {
#define ZAVRO_PRINTER_FLAG(bit, name, text) {#name, text},
#define ZAVRO_PRINTER_STATION(value, name, text)
#include "PrinterWord.def"
    };
    // The weights are kept apart from the texts because the expected text below depends on where a
    // flag stands relative to the station field.
    const std::map<std::string, std::uint16_t> kBits = {
#define ZAVRO_PRINTER_FLAG(bit, name, text) {#name, bit},
#define ZAVRO_PRINTER_STATION(value, name, text)
#include "PrinterWord.def"
    };
    const std::vector<WordRow> kStations = {
#define ZAVRO_PRINTER_FLAG(bit, name, text)
#define ZAVRO_PRINTER_STATION(value, name, text) {#name, text},
#include "PrinterWord.def"
    };
    // Makes a reach function for one sensor. The assignment replaces the whole sensor mask, so
    // that sensor alone is on, and the flag is captured by value because the function outlives
    // this call.
    const auto sensor = [](PrinterFlag flag) {
        return [flag](Reported& r) { r.state.printer.chequeSensors = bitOf(flag); };
    };
    // Keyed by the row names of the table, and shared by the flags and the stations. A name that
    // is misspelt here leaves its row without a match and fails the lookup in checkEveryRow.
    const std::map<std::string, Reach> kReach = {
        {"Offline", [](Reported& r) { r.state.printer.offline = true; }},
        {"PrintError", [](Reported& r) { r.state.printer.printError = true; }},
        {"CoverOpen", [](Reported& r) { r.state.printer.coverOpen = true; }},
        {"DrawerOpen", [](Reported& r) { r.state.printer.drawerOpen = true; }},
        {"AwaitingRemoval", sensor(PrinterFlag::AwaitingRemoval)},
        {"AwaitingInsertion", sensor(PrinterFlag::AwaitingInsertion)},
        {"ChequeLowerSensor", sensor(PrinterFlag::ChequeLowerSensor)},
        {"ChequeUpperSensor", sensor(PrinterFlag::ChequeUpperSensor)},
        {"AuthenticationSensor", sensor(PrinterFlag::AuthenticationSensor)},
        {"PaperOut", [](Reported& r) { r.state.printer.paperOut = true; }},
        {"PaperLow", [](Reported& r) { r.state.printer.paperLow = true; }},
        {"Receipt", [](Reported& r) { r.state.printer.station = Station::Receipt; }},
        {"Cheque", [](Reported& r) { r.state.printer.station = Station::Cheque; }},
        {"Authentication", [](Reported& r) { r.state.printer.station = Station::Authentication; }},
        {"Micr", [](Reported& r) { r.state.printer.station = Station::Micr; }},
    };
    // The paper's second pair of bits.
    const std::set<std::string> kNeverReported = {"PaperOutAlso", "PaperLowAlso"};

    // A flag shows before the station's text when it weighs more than the station field, after it
    // otherwise; the station here is the receipt's.
    const QString receipt = kStations.front().text;
    checkEveryRow(kFlags, kReach, kNeverReported, ResultRow::Impressora, [&](const WordRow& row) {
        // The decoder works from the heaviest bit down: the word 0x8000 gives the offline text and
        // then the station's, while a paper bit such as 0x0001 gives the station's first.
        return kBits.at(row.name) > kStationField.highBit ? row.text + receipt : receipt + row.text;
    });
    // No flag is set here, so the row must consist of the station's text and nothing else.
    checkEveryRow(kStations, kReach, {}, ResultRow::Impressora, [](const WordRow& row) { return row.text; });
}

// The five parts of the fiscal row, each as the emulator reports it after a call that went well.
struct FiscalRow {
    QString mode;
    QString operation;
    QString memory;
    QString salesPeriod;
    QString document;

    // Joins the parts in the order in which the refresh writes them. Each text brings its own
    // separator, so none is added.
    QString text() const { return mode + operation + memory + salesPeriod + document; }
};

TEST(StatusRoundTripTest, EveryRowOfTheFiscalWord) {
    // Holds the texts of both table files by row name. A switch gives two entries, one for each
    // position: SalesPeriodOpen for set and SalesPeriodOpenClear for clear.
    const std::map<std::string, QString> kTexts = {
#define ZAVRO_FISCAL_MODE(value, name, text) {#name, QString::fromUtf16(text)},
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear) \
    {#name, QString::fromUtf16(whenSet)}, {#name "Clear", QString::fromUtf16(whenClear)},
#define ZAVRO_FISCAL_MEMORY(value, name, text) {#name, QString::fromUtf16(text)},
#include "FiscalWord.def"
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) {#name, QString::fromUtf16(text)},
#include "OpenDocuments.def"
    };
    // What a factory state must report, and the base for the expectations below. at() throws on an
    // unknown name, so a renamed row cannot turn into an empty part.
    const FiscalRow quiet{kTexts.at("Fiscalised"), kTexts.at("TechnicalInterventionClear"),
                          kTexts.at("MemoryNormal"), kTexts.at("SalesPeriodOpenClear"), kTexts.at("None")};
    // Builds the expectation for one part: the quiet row with that part replaced. The other four
    // are compared as well, so a value that spills into a neighbouring part of the word fails.
    const auto with = [&](QString FiscalRow::*part) {
        return [&quiet, part](const WordRow& row) {
            FiscalRow expected = quiet;
            expected.*part = row.text;
            return expected.text();
        };
    };

    const std::vector<WordRow> kModes = {
#define ZAVRO_FISCAL_MODE(value, name, text) {#name, text},
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear)
#define ZAVRO_FISCAL_MEMORY(value, name, text)
#include "FiscalWord.def"
    };
    // The emulator is a fiscalised printer; the other modes are the program's to decode only.
    checkEveryRow(kModes, {{"Fiscalised", [](Reported&) {}}}, {"Blocked", "Unnamed", "Manufacturing"},
                  ResultRow::Fiscal, with(&FiscalRow::mode));

    // Only the set position needs a row here, as the clear text is part of quiet and so is checked
    // along with the other parts.
    checkEveryRow({{"TechnicalIntervention", kTexts.at("TechnicalIntervention")}},
                  {{"TechnicalIntervention", [](Reported& r) { r.state.technicalIntervention = true; }}}, {},
                  ResultRow::Fiscal, with(&FiscalRow::operation));
    checkEveryRow({{"SalesPeriodOpen", kTexts.at("SalesPeriodOpen")}},
                  {{"SalesPeriodOpen", [](Reported& r) { r.state.day.open = true; }}}, {}, ResultRow::Fiscal,
                  with(&FiscalRow::salesPeriod));

    const std::vector<WordRow> kMemories = {
#define ZAVRO_FISCAL_MODE(value, name, text)
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear)
#define ZAVRO_FISCAL_MEMORY(value, name, text) {#name, text},
#include "FiscalWord.def"
    };
    // Three of the rows are reached through the number of records and one through the failure
    // flag, which lies outside the state.
    const std::map<std::string, Reach> kMemoryReach = {
        {"MemoryNormal", [](Reported& r) { r.state.fiscalMemoryRecords = 1; }},
        {"MemoryRunningOut",
         [](Reported& r) {
             // Exactly the margin below capacity, so the warning must already be on at this count
             // and not just from the next record.
             r.state.fiscalMemoryRecords = kFiscalMemoryCapacity - kFiscalMemoryWarningMargin;
         }},
        {"MemoryFull", [](Reported& r) { r.state.fiscalMemoryRecords = kFiscalMemoryCapacity; }},
        {"MemoryError", [](Reported& r) { r.memoryFailed = true; }},
    };
    checkEveryRow(kMemories, kMemoryReach, {}, ResultRow::Fiscal, with(&FiscalRow::memory));

    const std::vector<WordRow> kDocuments = {
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) {#name, text},
#include "OpenDocuments.def"
    };
    // Generated from the same table as the rows, so a new document is covered without a change
    // here, provided OpenDocument has an enumerator of that name.
    const std::map<std::string, Reach> kDocumentReach = {
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) \
    {#name, [](Reported& r) { r.state.document = OpenDocument::name; }},
#include "OpenDocuments.def"
    };
    checkEveryRow(kDocuments, kDocumentReach, {}, ResultRow::Fiscal, with(&FiscalRow::document));
}

}  // namespace
