// The panel against a long journal and beside a selling program:
// - opening a journal of 100,000 documents (the model's first page, and the whole window);
// - reading one page of it far down, as a scroll does, and jumping to its newest document;
// - a sale through the library with the panel following the printer, and without it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "DeviceInstance.h"
#include "JournalModel.h"
#include "JournalPage.h"
#include "LatencySamples.h"
#include "PanelWindow.h"
#include "PrinterSource.h"
#include "UnitDeclaracoesZavro.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "store/JournalReader.h"
#include "store/Store.h"

namespace {

constexpr std::int64_t kJournalDocuments = 100000;
constexpr int kItemsPerReceipt = 50;

// A receipt's pieces as the journal keeps them: the opening with its header, then one per item.
std::string receiptOpening(std::int64_t coo) {
    // Adding 1000000 and dropping the first digit pads the COO with zeros to six places: 42 gives
    // 1000042, then 000042. This holds up to 999999.
    return std::string(48, '=') + "\n            LOJA DE TESTE\n" + std::string(48, '-') +
           "\n16/12/2026 10:00:00                 COO:" + std::to_string(1000000 + coo).substr(1) +
           "\n                  CUPOM FISCAL\n" + std::string(48, '-') + "\n";
}

// Builds the journal on the first call and returns the same folder afterwards, since a static is
// initialised once. The benchmarks call it before their timed loops, so filling the store is not
// part of a figure. A store that cannot be opened or begun ends the program.
const std::filesystem::path& longJournalFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = bench::benchFolder() / "long-journal";
        std::filesystem::create_directories(path);
        std::string error;
        auto store = zavro::emu::Store::open(path / zavro::emu::kStoreFileName, error);
        if (!store || !store->begin()) {
            std::fprintf(stderr, "cannot make the long journal: %s\n", error.c_str());
            std::exit(1);
        }
        const std::string item = "001 7891234 Produto XYZ\n     1,000 Cx X 3,500 Ta              3,50\n";
        for (std::int64_t coo = 1; coo <= kJournalDocuments; ++coo) {
            const std::time_t at = 1765879200 + coo;
            const std::int64_t id =
                store->issueDocument({zavro::emu::IssuedKind::Receipt, coo, 1, 20251216, at});
            store->appendJournal(coo, id, at, receiptOpening(coo));
            // Three pieces and the opening make four journal entries per document, a number
            // BM_Journal100k_PageNearTheEnd relies on.
            for (int piece = 0; piece < 3; ++piece) {
                store->appendJournal(coo, id, at, item);
            }
            store->closeDocument(id, {at, 350});
        }
        // The COO follows the journal, or the store would be refused as inconsistent.
        zavro::emu::DeviceState printer;
        store->load(printer);
        printer.counters.coo = kJournalDocuments;
        store->save(printer, zavro::emu::RowGroup::Counters);
        // The documents share the transaction begun above, so there is one commit here instead of
        // 100,000.
        store->commit();
        return path;
    }();
    return folder;
}

void BM_Journal100k_OpenModel(benchmark::State& state) {
    const auto file = longJournalFolder() / zavro::emu::kStoreFileName;
    for (auto _ : state) {
        std::string error;
        auto reader = zavro::emu::JournalReader::open(file, error);
        // Declared after the reader, so the model is destroyed first and does not outlive the
        // reader it was given. Opening and destroying both are timed too.
        JournalModel model;
        model.setReader(reader.get());
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_Journal100k_OpenWindow(benchmark::State& state) {
    const auto folder = longJournalFolder();
    for (auto _ : state) {
        PanelWindow window(folder);
        window.show();
        // Handles the events show() has queued, so the work they trigger is counted in this
        // iteration.
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.journalPage().model().rowCount());
    }
}

// One page read far down the journal: what a scroll to its end costs, page by page.
void BM_Journal100k_PageNearTheEnd(benchmark::State& state) {
    std::string error;
    auto reader = zavro::emu::JournalReader::open(longJournalFolder() / zavro::emu::kStoreFileName, error);
    // The step back is in entries, not documents: at four entries each, 4 * kPageSize * 2 lands
    // two pages of documents before the end, so a full page still follows this id.
    const std::int64_t afterId =
        reader->lastEntryId() - 4 * static_cast<std::int64_t>(JournalModel::kPageSize) * 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader->documentsAfter(afterId, JournalModel::kPageSize));
    }
}

// End on a freshly opened list: the newest page read by a seek, not every page before it.
void BM_Journal100k_JumpToNewest(benchmark::State& state) {
    const auto file = longJournalFolder() / zavro::emu::kStoreFileName;
    std::string error;
    auto reader = zavro::emu::JournalReader::open(file, error);
    JournalModel model;
    for (auto _ : state) {
        model.setReader(reader.get());
        benchmark::DoNotOptimize(model.newestRow());
    }
}

// The panel's reading side (state, port, tape, journal model) in a thread of its own, as a
// separate process would run it; created and destroyed in that thread.
class PanelFollowing {
  public:
    // Returns once the first refresh has finished in the other thread, because the queued call
    // blocks. Making that call from thread_ itself would deadlock.
    explicit PanelFollowing(const std::filesystem::path& folder) {
        thread_.start();
        // invokeMethod runs the lambda in the thread its context object belongs to, so context_
        // has to move before the call.
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [this, folder] {
                source_ = std::make_unique<PrinterSource>(folder);
                model_ = std::make_unique<JournalModel>();
                // The lambda runs in the thread that emits the signal, while sell() reads the
                // count from its own, hence the atomic.
                QObject::connect(source_.get(), &PrinterSource::tapeLines, [this](const QStringList& lines) {
                    linesSeen += static_cast<int>(lines.size());
                });
                QObject::connect(source_.get(), &PrinterSource::journalChanged, [this] {
                    // A different pointer means the source now has another reader, which the model
                    // must be given; with the same one a refresh is enough.
                    if (reader_ != source_->journal()) {
                        reader_ = source_->journal();
                        model_->setReader(reader_);
                    } else {
                        model_->refresh();
                    }
                });
                // Comes after both connections, so signals emitted by this first refresh are
                // received.
                source_->refresh();
            },
            Qt::BlockingQueuedConnection);
    }
    // Takes the objects down in the thread that made them, while its event loop still runs to
    // deliver the call. Only then is the thread stopped and awaited, as destroying a running
    // QThread aborts the program.
    ~PanelFollowing() {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                // The model goes first because it may still point to a reader obtained from the
                // source.
                model_.reset();
                source_.reset();
                // An object must be moved away by the thread it lives in, so this happens here,
                // before thread_ ends.
                context_.moveToThread(QApplication::instance()->thread());
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    std::atomic<int> linesSeen{0};

  private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<PrinterSource> source_;
    std::unique_ptr<JournalModel> model_;
    zavro::emu::JournalReader* reader_ = nullptr;
};

void sell(benchmark::State& state, bool panelOpen) {
    const auto folder = bench::benchFolder() / (panelOpen ? "sale-panel-open" : "sale-panel-closed");
    setenv(zavro::emu::kStateDirVariable, folder.c_str(), 1);
    zavro::emu::exports::resetDevice();
    if (ZAVRO_Serial_Abrir_Porta(38400, 3) != 0 || ZAVRO_RelatorioFiscal_Abrir_Dia() != 0) {
        state.SkipWithError("the printer did not open");
        return;
    }
    std::unique_ptr<PanelFollowing> panel = panelOpen ? std::make_unique<PanelFollowing>(folder) : nullptr;
    bench::LatencySamples samples;
    // Starting at the limit makes the first iteration open a receipt. After that the value is the
    // number of sales in the receipt: at 50 a new one is opened before the next sale.
    int itemsInReceipt = kItemsPerReceipt;
    for (auto _ : state) {
        if (itemsInReceipt++ == kItemsPerReceipt) {
            ZAVRO_Fiscal_Cancelar_Cupom();
            ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1);
            itemsInReceipt = 1;
        }
        const auto start = bench::LatencySamples::Clock::now();
        const int result =
            ZAVRO_Fiscal_Vender_Item(u"7891234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1);
        const auto elapsed = bench::LatencySamples::Clock::now() - start;
        if (result != 0) {
            state.SkipWithError("the sale failed");
            break;
        }
        samples.add(elapsed);
        // UseManualTime() takes this as the iteration's time, so changing receipts is not counted.
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    ZAVRO_Serial_Fechar_Porta();
    if (panel != nullptr) {
        // A snapshot: lines the panel's thread has not handled yet are missing from it.
        state.counters["panel_lines_seen"] = panel->linesSeen.load();
    }
    samples.report(state, panelOpen ? "sale, panel open" : "sale, panel closed");
    zavro::emu::exports::resetDevice();
}

void BM_Sale_PanelClosed(benchmark::State& state) {
    sell(state, false);
}
void BM_Sale_PanelOpen(benchmark::State& state) {
    sell(state, true);
}

BENCHMARK(BM_Journal100k_OpenModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Journal100k_OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Journal100k_PageNearTheEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Journal100k_JumpToNewest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sale_PanelClosed)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sale_PanelOpen)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin when constructed, so the default must be in the
    // environment before that. A value set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
