// A refresh through the held-back rows ends with the panel as a direct refresh leaves it, also when
// a field fails its conversion, and writes each row at most once.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "status/AtualizaRetorno.h"
#include "status/EConvertError.h"
#include "status/PendingRows.h"
#include "status/Retorno.h"

namespace {

struct Panel : ResultRows {
    void setRow(ResultRow row, const QString& text) override {
        rows[static_cast<std::size_t>(row) - 1] = text;
        writes.push_back(row);
    }
    std::array<QString, 7> rows{"old", "old", "old", "old", "old", "old", "old"};
    std::vector<ResultRow> writes;
};

const char* gStatusText = nullptr;  // nullptr: the query fails

std::int32_t scriptedQuery(char* statusText) {
    if (gStatusText == nullptr) {
        return 1;
    }
    std::memcpy(statusText, gStatusText, 20);
    return 0;
}

// Runs the refresh on `panel`, through held-back rows or not; a conversion error is swallowed.
void refresh(Panel& panel, bool heldBack) {
    try {
        if (heldBack) {
            PendingRows rows(panel);
            status::atualizaRetorno(rows, u"ZAVRO_Teste", scriptedQuery);
        } else {
            status::atualizaRetorno(panel, u"ZAVRO_Teste", scriptedQuery);
        }
    } catch (const EConvertError&) {
    }
}

class PendingRowsTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { Retorno = 0; }
};

TEST_P(PendingRowsTest, EndsAsADirectRefreshWritingEachRowOnce) {
    gStatusText = GetParam();
    Panel direct;
    Panel held;
    refresh(direct, false);
    refresh(held, true);
    EXPECT_EQ(held.rows, direct.rows);
    EXPECT_EQ(held.writes.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(StatusTexts, PendingRowsTest,
                         ::testing::Values("00000000000000000000",  // every row decoded
                                           "0000000000000000000Z",  // the last field fails
                                           "0A000000000000000000",  // the first field fails
                                           nullptr));               // the query fails

TEST(PendingRows, HandsOnNothingThatWasNotWritten) {
    Panel panel;
    {
        PendingRows rows(panel);
        rows.setRow(ResultRow::Fiscal, "first");
        rows.setRow(ResultRow::Fiscal, "last");
    }
    EXPECT_EQ(panel.writes, std::vector<ResultRow>{ResultRow::Fiscal});
    EXPECT_EQ(panel.rows[4], "last");
    EXPECT_EQ(panel.rows[0], "old");
}

}  // namespace
