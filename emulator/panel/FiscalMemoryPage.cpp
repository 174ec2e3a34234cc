/*
 * Shows the source's fiscal memory in a table and writes the legal file when the button is
 * pressed. The table is filled at construction and again on each fiscalMemoryChanged. The file
 * does not come from those rows: it is built from the store in the source's folder at the moment
 * of saving. saveLegalFile asks for a path, builds the bytes and writes them, and the label beside
 * the button tells how that went.
 */
#include "FiscalMemoryPage.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include "PrinterSource.h"
#include "SaveFolder.h"
#include "runtime/device/Device.h"
#include "runtime/reports/LegalLayout.h"
#include "store/LegalRows.h"

namespace {

// The whole memory in the legal layout, signed, or nothing when the store cannot be read or the file
// signed. The read is read-only: the panel never converts or repairs the store, nor makes a key.
std::optional<std::string> legalFileOf(const std::filesystem::path& folder) {
    std::string error;
    // The text in error goes no further than this function: a failure of either call becomes
    // nullopt, and the page has one message for both.
    const auto rows = zavro::emu::readLegalRows(folder / zavro::emu::kStoreFileName, {}, error);
    if (!rows) {
        return std::nullopt;
    }
    return zavro::emu::legal::legalFile(folder, *rows, {}, error);
}

bool save(const QString& file, const std::string& bytes) {
    // QSaveFile writes to a temporary file that takes the target's place only at commit, so a
    // failed or short write leaves a file already there as it was.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
           out.commit();
}

}  // namespace

FiscalMemoryPage::FiscalMemoryPage(PrinterSource& source, QWidget* parent)
    : QWidget(parent), source_(source) {
    setObjectName(QStringLiteral("fiscalMemoryPage"));
    chooseFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar arquivo legal"), suggested,
                                            QStringLiteral("Arquivo texto (*.txt)"));
    };
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("fiscalMemoryTable"));
    table->setAccessibleName(QStringLiteral("Memória fiscal"));
    // The view only points at model_, which belongs to the page as a member.
    table->setModel(&model_);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* button = new QPushButton(QStringLiteral("Salvar arquivo legal…"));
    button->setObjectName(QStringLiteral("saveLegalFile"));
    button->setToolTip(QStringLiteral("A memória inteira no leiaute que os programas de contabilidade leem"));
    outcome_ = new QLabel;
    outcome_->setObjectName(QStringLiteral("legalFileOutcome"));
    outcome_->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(outcome_, 1);
    // Installing the layout on the page makes it the parent of the table, button and label added
    // below, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    layout->addLayout(row);
    connect(button, &QPushButton::clicked, this, [this] { saveLegalFile(); });
    connect(&source_, &PrinterSource::fiscalMemoryChanged, this,
            [this] { model_.setRecords(source_.fiscalMemory()); });
    // The signal reports later changes only, so the first fill is done by hand.
    model_.setRecords(source_.fiscalMemory());
}

void FiscalMemoryPage::saveLegalFile() {
    const QString suggested =
        QDir(saveFolder(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Ato_COTEPE.txt"));
    const QString file = chooseFile(this, suggested);
    // Giving up leaves the label as it was, with the outcome of an earlier save if there was one.
    if (file.isEmpty()) {
        return;
    }
    const auto bytes = legalFileOf(source_.folder());
    if (!bytes) {
        outcome_->setText(QStringLiteral("Não foi possível ler a memória da impressora."));
        return;
    }
    outcome_->setText(save(file, *bytes)
                          ? QStringLiteral("Arquivo salvo: ") + QDir::toNativeSeparators(file)
                          : QStringLiteral("Não foi possível gravar ") + QDir::toNativeSeparators(file));
}
