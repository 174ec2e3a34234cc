// The sale's round trip, side by side with the bare durable commit it is measured against. The
// contenders take turns in blocks of calls, in one run and on one disk, so a change in the
// machine's speed touches them alike. Each first runs untimed until its write-ahead log has
// reached its working size (plain SQLite folds the log back into the database at 1000 pages, the
// emulator's store at 2000 pages of 1 KiB, three a sale), so no side is measured while its log file
// still grows.
#include <QAction>
#include <QApplication>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BenchFolder.h"
#include "LatencySamples.h"
#include "PrinterUnderTest.h"
#include "ReferenceSale.h"
#include "SampleSale.h"
#include "Yardsticks.h"
#include "commands/TForm1.h"
#include "toolkit/Dialogs.h"

namespace {

// A box would wait for a click; here it only marks the run as failed.
class NoBoxes : public DialogPresenter {
  public:
    void showMessage(const QString&) override { ++shown; }
    void showError(const QString&, const QString&) override { ++shown; }
    int shown = 0;
};

// Per contender. A p99 rests on the slowest hundredth of the calls, and a stall of the disk outlasts
// a turn: with 2000 calls one or two stalls fill that hundredth with whichever contender was in its
// turn. With 10000 it spans several stalls.
constexpr int kTimedCalls = 10000;
constexpr int kCallsPerTurn = 25;

struct Contender {
    Contender(
        std::string key, int warmUpCalls, std::function<bool()> call, std::function<void()> before = [] {})
        : key(std::move(key)), warmUpCalls(warmUpCalls), call(std::move(call)), before(std::move(before)) {}

    std::string key;
    int warmUpCalls;
    std::function<bool()> call;    // timed; false when the call failed
    std::function<void()> before;  // untimed, before each call
    bench::LatencySamples samples;
    bool failed = false;
};

// The library sale and the window's sale sell into the same receipts.
class Receipts {
  public:
    void beforeSale() {
        if (itemsInReceipt_++ == bench::kItemsPerReceipt) {
            bench::openReceipt();
            itemsInReceipt_ = 1;
        }
    }

  private:
    int itemsInReceipt_ = bench::kItemsPerReceipt;
};

// Each contender in turn makes up to kCallsPerTurn calls, until each has made `calls(contender)`.
template <class Calls, class Run>
void inTurns(std::vector<Contender>& contenders, Calls calls, Run run) {
    std::vector<int> made(contenders.size(), 0);
    bool more = true;
    while (more) {
        more = false;
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            for (int n = 0; n < kCallsPerTurn && made[i] < calls(contenders[i]); ++n, ++made[i]) {
                contenders[i].before();
                run(contenders[i]);
                bench::tidyPrinter();
            }
            more = more || made[i] < calls(contenders[i]);
        }
    }
}

QAction* menuItem(const TForm1& form, const char* componentName) {
    return form.findChild<QAction*>(QString::fromLatin1(componentName));
}

void BM_SaleSideBySide(benchmark::State& state) {
    TForm1 form;
    NoBoxes boxes;
    DialogPresenter* previous = setDialogPresenter(&boxes);
    bench::BareCommit bare;
    bench::SaleShapedCommit saleShaped;
    ReferenceSale* reference = reference_sale_open((bench::benchFolder() / "reference-sale.sqlite").c_str());
    if (reference == nullptr) {
        state.SkipWithError("the reference sale's database could not be set up");
        return;
    }
    Receipts receipts;
    QAction* sellItem = menuItem(form, "ZAVROFiscalVenderItem1");
    QAction* portState = menuItem(form, "ZAVROSerialObterEstadoCom1");
    // The status query writes only into a buffer of 20 blanks, as the window passes it.
    char statusText[21] = "                    ";
    const std::string printer = bench::printerName();
    const auto sale = [&] { receipts.beforeSale(); };
    std::vector<Contender> contenders;
    contenders.emplace_back("bare durable commit", 1200, [&] { return bare.commit(); });
    contenders.emplace_back("sale-shaped commit (3 rows, tape)", 400, [&] { return saleShaped.commit(); });
    // What a sale must write, in plain C: the floor the library's sale is held to.
    contenders.emplace_back(bench::kReferenceSaleKey, 400,
                            [&] { return reference_sale_sell(reference) != 0; });
    // Only the two library calls the click makes: the sale with the menu's sample arguments, then
    // the status query. What the library itself costs.
    contenders.emplace_back(
        printer + " library calls of a sale", 1400, [&] { return bench::sellSampleItem(statusText); }, sale);
    // The whole click: handler, call, Retorno, refresh with its status query, no box.
    contenders.emplace_back(
        printer + " ZAVROFiscalVenderItem1", 0,
        [&] {
            sellItem->trigger();
            return true;
        },
        sale);
    contenders.emplace_back(printer + " ZAVROSerialObterEstadoCom1", 0, [&] {
        portState->trigger();
        return true;
    });
    for (auto _ : state) {
        inTurns(
            contenders, [](const Contender& c) { return c.warmUpCalls; },
            [](Contender& c) { c.failed |= !c.call(); });
        double timedSeconds = 0;
        inTurns(
            contenders, [](const Contender&) { return kTimedCalls; },
            [&](Contender& c) {
                c.samples.startCall();
                c.failed |= !c.call();
                timedSeconds += std::chrono::duration<double>(c.samples.endCall()).count();
            });
        state.SetIterationTime(timedSeconds);
    }
    setDialogPresenter(previous);
    reference_sale_close(reference);
    if (boxes.shown > 0 || form.Edits[6]->text() != QStringLiteral("SUCESSO")) {
        state.SkipWithError("a command failed or opened a box: the figures would not be round trips");
        return;
    }
    for (auto& contender : contenders) {
        if (contender.failed) {
            state.SkipWithError((contender.key + ": a call failed").c_str());
            return;
        }
        contender.samples.keep(contender.key);
    }
}

BENCHMARK(BM_SaleSideBySide)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
