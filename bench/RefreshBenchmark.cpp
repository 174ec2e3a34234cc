// The result panel refresh on a status text: query, decode the six fields, fill the seven rows.
#include <benchmark/benchmark.h>

#include <QString>
#include <array>

#include "FixedStatusQuery.h"
#include "status/AtualizaRetorno.h"
#include "status/Retorno.h"

namespace {

// The rows as plain texts, so the figure is the refresh's and not a widget's.
class TextRows : public ResultRows {
  public:
    void setRow(ResultRow row, const QString& text) override {
        rows_[static_cast<std::size_t>(row) - 1] = text;
    }

  private:
    std::array<QString, 7> rows_;
};

struct StatusCase {
    const char* label;
    char text[21];
};

// A quiet printer, one with every status bit set, and a failed field (the error path).
constexpr StatusCase kCases[] = {
    {"all-zeros", "00000000000000000000"},
    {"all-bits", "0607FFFFFFFFFFFF00C2"},
    {"bad-field", "1 000000000000000000"},
};

void BM_Refresh(benchmark::State& state) {
    const StatusCase& statusCase = kCases[state.range(0)];
    bench::setStatusText(statusCase.text);
    state.SetLabel(statusCase.label);
    Retorno = 0;
    TextRows rows;
    for (auto _ : state) {
        try {
            status::atualizaRetorno(rows, u"ZAVRO_Fiscal_Obter_SubTotal", bench::answerFixedStatus);
        } catch (const std::exception&) {
            // The conversion error is one of the refresh's outcomes; its cost is measured too.
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Refresh)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
