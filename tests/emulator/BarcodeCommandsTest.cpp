// Which documents a bar code may be printed in: none open, a management report, a credit/debit voucher.
#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "runtime/paper/BarcodeCommands.h"

namespace zavro::emu {
namespace {

// Runs one bar code request against a bare device state for each kind of open document and
// compares the outcome with a short list of documents that allow it. The parameterised test sets
// the document in the fixture's state before printing and then looks at what the change collected.
// A separate test covers the state with no document open.
bool allowsBarcode(OpenDocument document) {
    return document == OpenDocument::ManagementReport || document == OpenDocument::CreditDebitVoucher;
}

BarcodeRequest ean13() {
    BarcodeRequest request;
    request.symbology = 2;
    request.data = "789123456789";
    return request;
}

class BarcodeDocumentTest : public ::testing::TestWithParam<OpenDocument>, protected CommandFixture {};

TEST_P(BarcodeDocumentTest, PrintedOnlyInTheDocumentsThatAllowOne) {
    state.document = GetParam();
    const CallResult result = barcode::print(change, ean13());
    if (allowsBarcode(GetParam())) {
        EXPECT_TRUE(result.ok());
        EXPECT_FALSE(change.printed.empty());
        return;
    }
    EXPECT_EQ(result.code, ExecutionCode::InvalidForDocument);
    // A refusal must leave no partial output in the change.
    EXPECT_TRUE(change.printed.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryDocument, BarcodeDocumentTest, ::testing::ValuesIn(kOpenDocuments));

TEST(BarcodeDocumentTest, PrintedWithNoDocumentOpen) {
    CommandFixture f;
    ASSERT_TRUE(barcode::print(f.change, ean13()).ok());
    // The request is rendered a second time to get the expected output, so the command may add
    // nothing of its own around the bar code.
    EXPECT_EQ(f.change.printed, renderBarcode(ean13()));
}

}  // namespace
}  // namespace zavro::emu
