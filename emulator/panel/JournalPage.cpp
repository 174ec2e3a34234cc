/*
 * Joins the journal's list to the text of the chosen document, a field that jumps to a COO, and
 * the export buttons. A jump asks the model for a row, which it loads if need be, and chooseRow
 * makes that row current; the selection change then runs showDocument, which reads the text from
 * the reader. An export gathers a document or a whole day into a roll::Strip, and saveTo asks for
 * a path and writes it. While no row is current, chosen() stands for the last loaded row. The page
 * keeps reader_ to tell a change of journal from mere growth.
 */
#include "JournalPage.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "PrinterSource.h"
#include "RollPicture.h"
#include "RollStyle.h"
#include "SaveFolder.h"
#include "StackingSplitter.h"
#include "model/ClockDigits.h"

using zavro::emu::JournalDocument;

namespace {

// Room beside a line for the text cursor, and beside a row for the item's own margins in any style.
constexpr int kCursorWidth = 2;
// Counted once for the whole row, both sides together.
constexpr int kItemPadding = 12;

QString suffix(JournalPage::Format format) {
    return format == JournalPage::Format::Png ? QStringLiteral(".png") : QStringLiteral(".pdf");
}

// The day a document belongs to, as its row dates it ("17/12/2026").
QString dayOf(const JournalDocument& document) {
    return QString::fromStdString(zavro::emu::formatCalendarDay(document.movementDate));
}

// What an exported document is called: "Cupom fiscal COO 000123, 17/12/2026"; the day opening has no COO.
QString titleOf(const JournalDocument& document) {
    const QString kind = JournalModel::kindName(document.kind);
    return document.kind == zavro::emu::IssuedKind::DayOpening
               ? QStringLiteral("%1, %2").arg(kind, dayOf(document))
               : QStringLiteral("%1 COO %2, %3")
                     .arg(kind)
                     .arg(document.coo, 6, 10, QChar(u'0'))
                     .arg(dayOf(document));
}

// Where a person files it, under a name that says what it is: "Dia 17/12/2026" is saved as
// "Dia 17-12-2026.pdf" in the documents folder; a slash may not stand in a file name.
QString suggestedPath(const QString& title, JournalPage::Format format) {
    const QString folder = saveFolder(format == JournalPage::Format::Png ? QStandardPaths::PicturesLocation
                                                                         : QStandardPaths::DocumentsLocation);
    QString name = title;
    // The comma goes as well: "Cupom fiscal COO 000123, 17/12/2026" becomes "Cupom fiscal COO
    // 000123 - 17-12-2026" before the suffix.
    name.replace(QStringLiteral(", "), QStringLiteral(" - ")).replace(u'/', u'-');
    return QDir(folder).filePath(name + suffix(format));
}

}  // namespace

JournalPage::JournalPage(PrinterSource& source, QWidget* parent) : QWidget(parent), source_(source) {
    setObjectName(QStringLiteral("journalPage"));
    chooseFile = [](QWidget* parent, const QString& suggested, Format format) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Exportar"), suggested,
                                            format == Format::Png ? QStringLiteral("Imagem PNG (*.png)")
                                                                  : QStringLiteral("Documento PDF (*.pdf)"));
    };
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("journalList"));
    list_->setAccessibleName(QStringLiteral("Documentos da fita-detalhe"));
    list_->setUniformItemSizes(true);  // lets a long list scroll without measuring every row
    list_->setModel(&model_);
    // Key presses meant for the list now pass through eventFilter first.
    list_->installEventFilter(this);
    text_ = new QPlainTextEdit;
    text_->setObjectName(QStringLiteral("journalText"));
    text_->setAccessibleName(QStringLiteral("Texto do documento"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(roll::font());
    // Must come after the fonts, the model and both widgets are in place, since it measures them.
    sizeToContent();

    auto* buttons = new QGridLayout;  // two by two: four in a row would not fit a narrow window
    const struct {
        const char* name;
        const char16_t* caption;
        std::function<void()> run;
    } actions[] = {
        {"exportDocumentPng", u"Documento em PNG…", [this] { exportDocument(Format::Png); }},
        {"exportDocumentPdf", u"Documento em PDF…", [this] { exportDocument(Format::Pdf); }},
        {"exportDayPng", u"Dia em PNG…", [this] { exportDay(Format::Png); }},
        {"exportDayPdf", u"Dia em PDF…", [this] { exportDay(Format::Pdf); }},
    };
    int place = 0;
    for (const auto& action : actions) {
        auto* button = new QPushButton(QString::fromUtf16(action.caption));
        button->setObjectName(QString::fromLatin1(action.name));
        // The connection keeps its own copy of run, so it outlives this local array; the lambdas
        // capture only the page and the format.
        connect(button, &QPushButton::clicked, this, action.run);
        // Places 0 to 3 fall at (0,0), (0,1), (1,0) and (1,1): the document's buttons above, the
        // day's below, PNG on the left.
        buttons->addWidget(button, place / 2, place % 2);
        ++place;
    }
    // List beside text while both fit at their minimum widths, list above text when they do not.
    auto* split = new StackingSplitter;
    split->setObjectName(QStringLiteral("journalSplit"));
    split->addWidget(list_);
    split->addWidget(text_);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildGoTo());
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    exportResult_ = new QLabel;
    exportResult_->setObjectName(QStringLiteral("exportResult"));
    exportResult_->setWordWrap(true);
    layout->addWidget(exportResult_);

    // setModel gives the list a new selection model, so this connection has to follow it.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &JournalPage::showDocument);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, &JournalPage::loadEarlierAtTheTop);
    connect(&source_, &PrinterSource::journalChanged, this, [this] {
        // A different pointer means another journal, so the list starts again. The same pointer
        // means the journal may have grown, and refresh keeps the rows and the current choice
        // unless it was erased.
        if (source_.journal() != reader_) {
            reader_ = source_.journal();
            model_.setReader(reader_);
        } else {
            model_.refresh();
        }
    });
    reader_ = source_.journal();
    model_.setReader(reader_);
}

// The text shows its 48 columns without a horizontal scroll bar, and the list every kind's name in
// full, whatever the window's width: each has that as its minimum width.
void JournalPage::sizeToContent() {
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
    // Room for the scroll bar is counted whether or not one is showing, so its appearance does not
    // squeeze the content.
    const auto chrome = [scrollBar](const QAbstractScrollArea* view, int content) {
        return content + 2 * view->frameWidth() + scrollBar;
    };
    // The roll's paper margins are taken off because this view does not draw them; the text
    // document's own margin is added on each side instead.
    const int columns = roll::paperWidth(text_->font()) - 2 * roll::kPaperMargin;
    const auto margin = static_cast<int>(text_->document()->documentMargin());
    text_->setMinimumWidth(chrome(text_, columns + 2 * margin + kCursorWidth));
    int widestRow = 0;
    for (const auto& kind : zavro::emu::issuedKinds()) {
        // A sample row for each kind with a six-digit COO and a large total. The notes about a
        // cancellation are not part of the sample, so a row that carries one can be wider than
        // this minimum.
        const JournalDocument widest{
            .kind = kind.kind, .coo = 999999, .movementDate = 20281228, .totalCents = 99999999};
        widestRow =
            std::max(widestRow, list_->fontMetrics().horizontalAdvance(JournalModel::rowText(widest)));
    }
    list_->setMinimumWidth(chrome(list_, widestRow + 2 * list_->spacing() + kItemPadding));
}

QWidget* JournalPage::buildGoTo() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    goToCoo_ = new QLineEdit;
    goToCoo_->setObjectName(QStringLiteral("journalGoToCoo"));
    goToCoo_->setAccessibleName(QStringLiteral("Ir para o COO"));
    goToCoo_->setPlaceholderText(QStringLiteral("COO"));
    // QLineEdit sends returnPressed only for text its validator accepts, so goToTypedCoo is not
    // run for an empty field or for 0.
    goToCoo_->setValidator(new QIntValidator(1, 999999, goToCoo_));
    goToCoo_->setMaxLength(6);
    goToCoo_->setFixedWidth(goToCoo_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) * 2);
    goToResult_ = new QLabel;
    goToResult_->setObjectName(QStringLiteral("journalGoToResult"));
    auto* caption = new QLabel(QStringLiteral("Ir para o COO:"));
    caption->setBuddy(goToCoo_);
    layout->addWidget(caption);
    layout->addWidget(goToCoo_);
    layout->addWidget(goToResult_, 1);
    connect(goToCoo_, &QLineEdit::returnPressed, this, &JournalPage::goToTypedCoo);
    return row;
}

// End and Home (with or without Ctrl) reach the ends of the journal however long it is: the view
// alone would only reach the end of the rows loaded so far.
bool JournalPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_End) {
            chooseNewest();
            // Returning true stops the list from handling the key as well and moving on from the
            // row just chosen.
            return true;
        }
        if (key == Qt::Key_Home) {
            chooseOldest();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool JournalPage::chooseRow(int row) {
    // The model answers -1 when there is nothing to go to; the current row then stays and the
    // caller gets false.
    if (row < 0) {
        return false;
    }
    const QModelIndex index = model_.index(row);
    // This is what changes the text: the selection model's signal runs showDocument.
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
    return true;
}

bool JournalPage::chooseNewest() {
    return chooseRow(model_.newestRow());
}

bool JournalPage::chooseOldest() {
    return chooseRow(model_.oldestRow());
}

bool JournalPage::chooseCoo(std::int64_t coo) {
    return chooseRow(model_.rowOfCoo(coo));
}

void JournalPage::goToTypedCoo() {
    const std::int64_t coo = goToCoo_->text().toLongLong();
    // Success clears the message of an earlier failed search. The number is padded as the list
    // shows it, so 123 is reported as 000123.
    goToResult_->setText(
        chooseCoo(coo) ? QString()
                       : QStringLiteral("O COO %1 não está na fita-detalhe.").arg(coo, 6, 10, QChar(u'0')));
}

// At the top of the rows loaded, the page above comes in, and the rows in view stay in view.
void JournalPage::loadEarlierAtTheTop() {
    QScrollBar* bar = list_->verticalScrollBar();
    if (bar->value() != bar->minimum() || !model_.canFetchEarlier()) {
        return;
    }
    // Taken before the fetch, because the rows coming in renumber the others: if row 0 is at the
    // top and 200 rows arrive, the same document is row 200. Scrolling there also takes the bar
    // off its minimum, so the next page waits until the user reaches the top again.
    const QModelIndex top = list_->indexAt(QPoint(0, 0));
    const int added = model_.fetchEarlier();
    if (top.isValid()) {
        list_->scrollTo(model_.index(top.row() + added), QAbstractItemView::PositionAtTop);
    }
}

const JournalDocument* JournalPage::chosen() const {
    // In an empty list the fallback is row -1, for which the model returns null. The pointer leads
    // into the model's rows, so it must be asked for again after anything that loads rows.
    const int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : model_.rowCount() - 1;
    return model_.document(row);
}

void JournalPage::showDocument() {
    const JournalDocument* document = chosen();
    text_->setPlainText(document != nullptr && reader_ != nullptr
                            ? QString::fromStdString(reader_->text(*document))
                            : QString());
}

roll::Strip JournalPage::documentLines() {
    // Without this, the fallback in chosen() would be the end of whatever page is loaded, such as
    // row 199 of a long journal opened at its start. It is skipped when a row is current, since a
    // jump resets the model and would lose the choice.
    if (!list_->currentIndex().isValid()) {
        model_.newestRow();  // the newest document is the last row
    }
    const JournalDocument* document = chosen();
    roll::Strip strip;
    if (document != nullptr && reader_ != nullptr) {
        strip.addDocument(QString::fromStdString(reader_->text(*document)));
    }
    return strip;
}

roll::Strip JournalPage::dayLines() {
    // Called for its side effect of loading the newest document when none is current; the strip it
    // returns is dropped.
    documentLines();
    const JournalDocument* document = chosen();
    roll::Strip strip;
    if (document != nullptr && reader_ != nullptr) {
        // The chosen document serves only to name the day; each document of that day goes into the
        // strip separately, in the order the reader gives them.
        for (const auto& printed : reader_->sameDay(*document)) {
            strip.addDocument(QString::fromStdString(printed.text));
        }
    }
    return strip;
}

bool JournalPage::exportLines(const roll::Strip& strip, const QString& file, Format format,
                              const QString& title) {
    return format == Format::Png ? roll::savePng(strip, file, title) : roll::savePdf(strip, file, title);
}

void JournalPage::saveTo(const roll::Strip& strip, const QString& title, Format format) {
    // Checked before the dialog, so nobody is asked for a path with nothing to save. It also
    // covers the callers' empty title, which they pass only when no document was found and the
    // strip has no lines.
    if (strip.lines.isEmpty()) {
        exportResult_->setText(QStringLiteral("Nada a exportar: a fita-detalhe está vazia."));
        return;
    }
    const QString file = chooseFile(this, suggestedPath(title, format), format);
    // Giving up writes nothing and leaves the previous result on show.
    if (file.isEmpty()) {
        return;
    }
    exportResult_->setText(exportLines(strip, file, format, title)
                               ? QStringLiteral("Exportado para ") + file
                               : QStringLiteral("Não foi possível gravar ") + file);
}

void JournalPage::exportDocument(Format format) {
    // The strip comes first: gathering it may load the newest page and so change what chosen()
    // returns. Asked for earlier, the document could be another than the one exported, or a
    // pointer to rows already replaced.
    const roll::Strip strip = documentLines();
    const JournalDocument* document = chosen();
    saveTo(strip, document != nullptr ? titleOf(*document) : QString(), format);
}

void JournalPage::exportDay(Format format) {
    // The same order as in exportDocument, for the same reason; the title then takes its date from
    // the document whose day was gathered.
    const roll::Strip strip = dayLines();
    const JournalDocument* document = chosen();
    saveTo(strip, document != nullptr ? QStringLiteral("Dia ") + dayOf(*document) : QString(), format);
}
