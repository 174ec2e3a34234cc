// The journal's reader takes documents, kinds and dates from the ledger's rows and the entries that
// name them, never from the printed text: a report that prints a footer's words and a rule is one
// document, and where documents end on the tape is where the journal says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "TwoDaysOfDocuments.h"
#include "runtime/device/Device.h"
#include "store/JournalReader.h"

namespace zavro::emu {
namespace {

class JournalReaderTest : public InterfaceTest {
  protected:
    std::unique_ptr<JournalReader> reader() {
        std::string error;
        auto opened = JournalReader::open(folder_.path() / kStoreFileName, error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

struct Row {
    IssuedKind kind;
    std::int64_t coo;
    std::int64_t movementDate;
    std::int64_t totalCents;
};

const std::vector<Row> kTwoDays{
    {IssuedKind::DayOpening, 0, 20251216, 0}, {IssuedKind::Receipt, 1, 20251216, 350},
    {IssuedKind::XReading, 2, 20251216, 0},   {IssuedKind::ManagementReport, 3, 20251216, 0},
    {IssuedKind::ZReduction, 4, 20251216, 0}, {IssuedKind::DayOpening, 0, 20251217, 0},
    {IssuedKind::XReading, 5, 20251217, 0},
};

TEST_F(JournalReaderTest, EachDocumentOnceWithItsRowsKindCooDateAndTotal) {
    printTwoDays();
    auto journal = reader();
    ASSERT_TRUE(journal);
    const std::vector<JournalDocument> documents = journal->documentsAfter(0, 100);
    ASSERT_EQ(documents.size(), kTwoDays.size());
    for (std::size_t i = 0; i < documents.size(); ++i) {
        EXPECT_EQ(documents[i].kind, kTwoDays[i].kind) << i;
        EXPECT_EQ(documents[i].coo, kTwoDays[i].coo) << i;
        EXPECT_EQ(documents[i].movementDate, kTwoDays[i].movementDate) << i;
        EXPECT_EQ(documents[i].totalCents, kTwoDays[i].totalCents) << i;
        EXPECT_EQ(documents[i].firstEntryId, i == 0 ? 1 : documents[i - 1].lastEntryId + 1) << i;
    }
    // The report printed its footer's last line and a rule among its lines, as its end prints them,
    // and is still one document.
    const std::string report = journal->text(documents[3]);
    EXPECT_EQ(countOf(report, kFakeFooter + "\n" + std::string(48, '=') + "\n"), 2u) << report;
    EXPECT_NE(report.find("depois da regra"), std::string::npos);
    EXPECT_EQ(journal->printed(3).size(), 1u);
    EXPECT_EQ(journal->printed(3).front().text, report);
    EXPECT_EQ(journal->firstEntryOfCoo(3), documents[3].firstEntryId);
    EXPECT_EQ(journal->firstEntryOfCoo(6), 0);

    // Backwards, the same documents; a day is its own documents, the second day's opening included.
    const auto lastThree = journal->documentsBefore(journal->lastEntryId() + 1, 3);
    ASSERT_EQ(lastThree.size(), 3u);
    EXPECT_EQ(lastThree.front().firstEntryId, documents[4].firstEntryId);
    EXPECT_EQ(lastThree.back().lastEntryId, documents[6].lastEntryId);
    const auto dayTwo = journal->sameDay(documents[6]);
    ASSERT_EQ(dayTwo.size(), 2u);
    EXPECT_EQ(dayTwo[0].document.kind, IssuedKind::DayOpening);
    EXPECT_EQ(dayTwo[1].document.coo, 5);
    EXPECT_EQ(journal->sameDay(documents[1]).size(), 5u);
}

// The tape is the journal's text in order, so every document ends where its last entry does; an
// open document has no end yet, and past the journal's last entry nothing is known.
TEST_F(JournalReaderTest, DocumentEndsOnTheTapeAreWhereTheJournalSaysAndNoWhereElse) {
    printTwoDays();
    auto journal = reader();
    ASSERT_TRUE(journal);
    std::vector<std::int64_t> expected;
    std::string printed;
    for (const auto& document : journal->printed()) {
        printed += document.text;
        expected.push_back(static_cast<std::int64_t>(printed.size()));
    }
    ASSERT_EQ(readFile("tape.txt"), printed);
    const auto tapeLength = static_cast<std::int64_t>(printed.size());
    TapeCuts cuts = journal->documentEnds(0, tapeLength + 100);
    EXPECT_EQ(cuts.ends, expected);
    EXPECT_EQ(cuts.knownUpTo, tapeLength);
    // Asked a piece at a time, from where the last answer stopped, the same ends.
    std::vector<std::int64_t> inSteps;
    for (std::int64_t from = 0; from < tapeLength;) {
        cuts = journal->documentEnds(from, std::min(from + 97, tapeLength));
        inSteps.insert(inSteps.end(), cuts.ends.begin(), cuts.ends.end());
        from = cuts.knownUpTo;
    }
    EXPECT_EQ(inSteps, expected);
    EXPECT_EQ(journal->documentStart(expected[2] - 1), expected[2]);
    EXPECT_EQ(journal->documentStart(expected[2]), expected[2]);
    EXPECT_FALSE(journal->documentStart(tapeLength + 1));

    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    const auto longer = static_cast<std::int64_t>(readFile("tape.txt").size());
    cuts = journal->documentEnds(tapeLength, longer);
    EXPECT_TRUE(cuts.ends.empty());  // the receipt is still open
    EXPECT_EQ(cuts.knownUpTo, longer);
    EXPECT_EQ(journal->documentStart(tapeLength), tapeLength);
}

}  // namespace
}  // namespace zavro::emu

namespace zavro::emu {
namespace {

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// The journal's export by reductions takes each piece by its document's day: the second day's
// opening, printed while the first day's Z was the last COO, belongs to the second reduction.
TEST_F(JournalReaderTest, JournalExportByReductionFilesEachDayOpeningWithItsDay) {
    printTwoDays();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    for (const char16_t* crz : {u"1", u"2"}) {
        const std::u16string folder = std::u16string(u"c:\\crz") + crz;
        ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(crz, crz, 2, 0, 0, 0, folder.c_str()), 0);
    }
    const std::string first = readFile("files/c/crz1/MFD.txt");
    const std::string second = readFile("files/c/crz2/MFD.txt");
    EXPECT_EQ(occurrences(first, "ABERTURA DO DIA"), 1u);
    EXPECT_EQ(occurrences(second, "ABERTURA DO DIA"), 1u);
    EXPECT_EQ(occurrences(first, "REDUCAO Z"), 1u);
    EXPECT_EQ(occurrences(second, "REDUCAO Z"), 1u);
    EXPECT_EQ(occurrences(second, "LEITURA X"), 1u);
    EXPECT_EQ(occurrences(first, "CUPOM FISCAL"), 1u);
    EXPECT_EQ(occurrences(second, "CUPOM FISCAL"), 0u);
}

// The journal of a span of documents (the memory ranges' downloads) holds the pieces of exactly the
// documents in the span, in the order printed, the first and the last document of the journal
// included. The two days' documents are rows 1 to 7: opening, receipt (COO 1), X (2), report (3),
// Z (4), opening, X (5).
struct SpanCase {
    const char* name;
    Store::DocumentsBy by;
    std::int64_t first;
    std::int64_t last;
    std::vector<std::int64_t> documents;
};

const SpanCase kSpans[] = {
    {"first_coo", Store::DocumentsBy::Coo, 1, 1, {2}},
    {"coos_around_a_day_opening_leave_it_out", Store::DocumentsBy::Coo, 4, 5, {5, 7}},
    {"last_coo", Store::DocumentsBy::Coo, 5, 5, {7}},
    {"no_such_coo", Store::DocumentsBy::Coo, 6, 9, {}},
    {"first_day_from_its_opening", Store::DocumentsBy::Day, 1, 1, {1, 2, 3, 4, 5}},
    {"open_day", Store::DocumentsBy::Day, 2, 2, {6, 7}},
    {"one_date", Store::DocumentsBy::MovementDate, 20251217, 20251217, {6, 7}},
    {"both_dates", Store::DocumentsBy::MovementDate, 20251216, 20251217, {1, 2, 3, 4, 5, 6, 7}},
};

TEST_F(JournalReaderTest, JournalOfASpanHoldsExactlyItsDocumentsInOrder) {
    printTwoDays();
    Store* store = exports::device().store();
    ASSERT_NE(store, nullptr);
    for (const auto& c : kSpans) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> documents;
        std::int64_t previousId = 0;
        for (const auto& entry : store->journalOfDocuments(c.by, c.first, c.last)) {
            EXPECT_GT(entry.id, previousId);
            previousId = entry.id;
            if (documents.empty() || documents.back() != entry.documentId) {
                documents.push_back(entry.documentId);
            }
        }
        EXPECT_EQ(documents, c.documents);
    }
}

}  // namespace
}  // namespace zavro::emu
