// One command round trip through the window: the menu item's handler calls the library,
// stores Retorno and refreshes the panel (its own status query included); no box opens.
#include <QAction>
#include <QApplication>
#include <string>

#include "Dialogs.h"
#include "LatencySamples.h"
#include "PrinterUnderTest.h"
#include "TForm1.h"
#include "UnitDeclaracoesZavro.h"

namespace {

// A box would wait for a click; here it only marks the run as failed.
class NoBoxes : public DialogPresenter {
  public:
    void showMessage(const QString&) override { ++shown; }
    void showError(const QString&) override { ++shown; }
    int shown = 0;
};

// The sales of one receipt before a new one is opened, as in a long but ordinary sale.
constexpr int kItemsPerReceipt = 50;

QAction* menuItem(const TForm1& form, const char* componentName) {
    return form.findChild<QAction*>(QString::fromLatin1(componentName));
}

void runRoundTrips(benchmark::State& state, const char* componentName, bool sells) {
    TForm1 form;
    NoBoxes boxes;
    DialogPresenter* previous = setDialogPresenter(&boxes);
    QAction* item = menuItem(form, componentName);
    bench::LatencySamples samples;
    int itemsInReceipt = kItemsPerReceipt;
    for (auto _ : state) {
        if (sells && itemsInReceipt++ == kItemsPerReceipt) {
            bench::openReceipt();
            itemsInReceipt = 1;
        }
        bench::tidyPrinter();
        samples.startCall();
        item->trigger();
        const auto elapsed = samples.endCall();
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    setDialogPresenter(previous);
    if (boxes.shown > 0 || form.Edits[6]->text() != QStringLiteral("SUCESSO")) {
        state.SkipWithError("the command failed or opened a box: the figures would not be a round trip");
        return;
    }
    samples.report(state, std::string(bench::printerName()) + " " + componentName);
}

// A command that only reads the port state.
void BM_RoundTrip_ObterEstadoCom(benchmark::State& state) {
    runRoundTrips(state, "ZAVROSerialObterEstadoCom1", false);
}
// A command that changes the printer: one item sold, stored durably by the emulator.
void BM_RoundTrip_VenderItem(benchmark::State& state) {
    runRoundTrips(state, "ZAVROFiscalVenderItem1", true);
}

// The same sale without the window: only the two library calls its click makes, the sale with the
// menu's sample arguments and the status query. What the library itself costs.
void BM_LibraryCalls_VenderItem(benchmark::State& state) {
    bench::LatencySamples samples;
    int itemsInReceipt = kItemsPerReceipt;
    // The status query writes only into a buffer of 20 blanks, as the window passes it.
    char statusText[21] = "                    ";
    bool failed = false;
    for (auto _ : state) {
        if (itemsInReceipt++ == kItemsPerReceipt) {
            bench::openReceipt();
            itemsInReceipt = 1;
        }
        bench::tidyPrinter();
        samples.startCall();
        failed |= ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3,
                                           u"Ta", 1) != 0;
        failed |= ZAVRO_Obter_Estado_Impressora(statusText) != 0;
        const auto elapsed = samples.endCall();
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    if (failed) {
        state.SkipWithError("a call failed: the figures would not be a sale");
        return;
    }
    samples.report(state, std::string(bench::printerName()) + " library calls of a sale");
}

BENCHMARK(BM_RoundTrip_ObterEstadoCom)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundTrip_VenderItem)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryCalls_VenderItem)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
