/*
 * Shows the printer's state as lights, fiscal data and counters, and lets the user change its
 * simulated hardware or reset it. The build methods create the widgets and file the labels by name
 * in values_ and lights_; showState then looks them up by the same names and refills them from
 * source_. It runs once at construction, on each stateChanged signal and after the user's own
 * actions. Changes go to source_ first and come back through showState, so the controls follow the
 * source's state. A refused reset is remembered in refusal_, and its message goes once the reason
 * has passed.
 */
#include "StatusPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "ExecutionStatusTable.h"
#include "PrinterSource.h"
#include "model/Counters.h"
#include "model/DecimalText.h"
#include "model/DeviceState.h"
#include "runtime/device/Device.h"
#include "runtime/paper/TapeLayout.h"

using namespace zavro::emu;

namespace {

enum class Tone { Good, Warning, Fault };

// One light: its object name, what it is (read while nothing is known), what it reads when all is
// well and when it is not.
struct Light {
    // Also the key under which buildLights files the labels and showState finds them, so it must
    // be unique among the lights.
    const char* name;
    const char16_t* caption;
    const char16_t* good;
    const char16_t* bad;
    Tone badTone;
    // A plain function pointer, so the lambdas in kLights cannot capture anything and judge by the
    // condition alone.
    bool (*isBad)(const PrinterCondition&);
};

const std::array kLights{
    Light{"lightOnline", u"Impressora", u"Impressora on-line", u"Impressora off-line", Tone::Fault,
          [](const PrinterCondition& p) { return p.offline; }},
    Light{"lightCover", u"Tampa", u"Tampa fechada", u"Tampa aberta", Tone::Fault,
          [](const PrinterCondition& p) { return p.coverOpen; }},
    Light{"lightPaperOut", u"Papel", u"Papel presente", u"Sem papel", Tone::Fault,
          [](const PrinterCondition& p) { return p.paperOut; }},
    // With no paper at all there is not enough of it either.
    Light{"lightPaperLow", u"Nível do papel", u"Papel suficiente", u"Pouco papel", Tone::Warning,
          [](const PrinterCondition& p) { return p.paperLow || p.paperOut; }},
    Light{"lightDrawer", u"Gaveta", u"Gaveta fechada", u"Gaveta aberta", Tone::Warning,
          [](const PrinterCondition& p) { return p.drawerOpen; }},
    Light{"lightPrintError", u"Impressão", u"Sem erro de impressão", u"Erro de impressão", Tone::Fault,
          [](const PrinterCondition& p) { return p.printError; }},
    Light{"lightLink", u"Cabo", u"Cabo ligado", u"Cabo desligado", Tone::Fault,
          [](const PrinterCondition& p) { return p.linkBroken; }},
};

// The grey after the switch serves only a value outside the enum; showState uses the same grey for
// lights whose state is not known.
const char* toneColour(Tone tone) {
    switch (tone) {
        case Tone::Good:
            return "#2e9e44";
        case Tone::Warning:
            return "#e0a100";
        case Tone::Fault:
            return "#d03030";
    }
    return "#808080";
}

// The caption is passed with its length, so it does not have to end in a null character. A
// document value missing from the table reads "desconhecido".
QString documentName(OpenDocument document) {
    const OpenDocumentNames* names = findOpenDocument(static_cast<std::int64_t>(document));
    return names != nullptr
               ? QString::fromUtf16(names->caption.data(), static_cast<qsizetype>(names->caption.size()))
               : QStringLiteral("desconhecido");
}

QString phaseName(ReceiptPhase phase) {
    switch (phase) {
        case ReceiptPhase::Selling:
            return QStringLiteral("vendendo");
        case ReceiptPhase::Totalled:
            return QStringLiteral("totalizado");
        case ReceiptPhase::Paying:
            return QStringLiteral("em pagamento");
        case ReceiptPhase::Paid:
            return QStringLiteral("pago");
    }
    // Reached only by a value outside the enum, since each named phase returns above.
    return {};
}

QString money(std::int64_t cents) {
    return QStringLiteral("R$ ") + QString::fromStdString(formatMoney(cents));
}

QString openDocumentText(const DeviceState& state) {
    QString text = documentName(state.document);
    const std::optional<Receipt>& receipt =
        state.document == OpenDocument::FiscalReceipt ? state.receipt : state.nonFiscal;
    // The type is tested again because any document other than a fiscal receipt selects nonFiscal
    // above. Without the test, a document that is no receipt could be shown with the figures of
    // one.
    if (receipt &&
        (state.document == OpenDocument::FiscalReceipt || state.document == OpenDocument::NonFiscalReceipt)) {
        text += QStringLiteral(" (fase: %1, %2 itens, total %3)")
                    .arg(phaseName(receipt->phase))
                    .arg(receipt->items.size())
                    .arg(money(receipt->totalCents()));
    }
    return text;
}

// The day's totals in display order: object name, caption, value.
struct DayFigure {
    const char* name;
    const char16_t* caption;
    // A function rather than a pointer to a member, because the net sale is computed by netCents()
    // while the other figures are plain fields.
    std::int64_t (*cents)(const DayTotals&);
};

const std::array kDayFigures{
    DayFigure{"dayGross", u"Venda bruta", [](const DayTotals& t) { return t.grossCents; }},
    DayFigure{"dayCancelled", u"Cancelamentos", [](const DayTotals& t) { return t.cancelledCents; }},
    DayFigure{"dayDiscounts", u"Descontos", [](const DayTotals& t) { return t.discountCents; }},
    DayFigure{"daySurcharges", u"Acréscimos", [](const DayTotals& t) { return t.surchargeCents; }},
    DayFigure{"dayNet", u"Venda líquida", [](const DayTotals& t) { return t.netCents(); }},
    DayFigure{"dayChange", u"Troco", [](const DayTotals& t) { return t.changeCents; }},
};

// These must match names in counterFields(), from which showState fills the labels; a name without
// a match would keep an empty value.
const std::array kShownCounters{"COO", "CCF", "GNF", "GRG", "CDC", "CRZ", "CRO"};

// The label is made without a parent and belongs to nobody until the caller adds it to a layout.
QLabel* valueLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The code as the status text carries it (four hex digits) and its text from the program's table.
QString lastExecutionText(const std::optional<CallResult>& outcome) {
    if (!outcome) {
        return QStringLiteral("Nenhum comando ainda");
    }
    const auto code = static_cast<std::uint16_t>(outcome->code);
    const auto text = executionStatusText(code);
    // Upper case is applied before the text is filled in, so it changes the hex digits only: code
    // 0x1a becomes "001A" and the text keeps its own case.
    return QStringLiteral("%1 — %2")
        .arg(code, 4, 16, QLatin1Char('0'))
        .toUpper()
        .arg(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

// What stands in for a figure while there is no store to read it from.
const QString kNoFigure = QStringLiteral("—");

// Why there are no figures: no printer here yet, or a file that cannot be read as its memory.
QString storeAbsence(const PrinterSource& source) {
    // Only an unreadable store gets its own message, with the problem the source reports; any
    // other verdict reads as a printer not yet started in this folder.
    if (source.storeVerdict() == StoreCheck::Verdict::Unreadable) {
        return QStringLiteral("A memória da impressora (%1) está danificada ou ilegível: %2.")
            .arg(QString::fromLatin1(kStoreFileName), source.storeProblem());
    }
    return QStringLiteral("Impressora ainda não iniciada nesta pasta");
}

// Whether the reason for refusing a factory reset still holds.
bool stillRefused(ResetOutcome refusal, const PrinterSource& source) {
    // Asks the source afresh instead of trusting the recorded outcome, so the answer changes as
    // soon as the port is released or the document ends.
    switch (refusal) {
        case ResetOutcome::PortHeld:
            return source.portHolder().has_value();
        case ResetOutcome::DocumentOpen:
            return source.state().document != OpenDocument::None;
        // Neither is a refusal, and resetToFactory does not store them in refusal_; they are
        // listed to complete the switch.
        case ResetOutcome::Done:
        case ResetOutcome::Failed:
            break;
    }
    return false;
}

}  // namespace

StatusPage::StatusPage(PrinterSource& source, QWidget* parent) : QWidget(parent), source_(source) {
    setObjectName(QStringLiteral("statusPage"));
    // Kept in a member that resetToFactory calls, so the question can be replaced without touching
    // the reset itself. The last argument makes No the default button: pressing Enter erases
    // nothing.
    confirmReset = [](QWidget* parent) {
        return QMessageBox::question(parent, QStringLiteral("Restaurar estado de fábrica"),
                                     QStringLiteral("Apagar contadores, GT, memória fiscal, fita-detalhe e "
                                                    "bobina, e voltar a impressora ao estado de fábrica?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    // The switches beside the lights they move, at the top, so a narrow, short window shows both.
    auto* top = new QHBoxLayout;
    top->addWidget(buildLights());
    top->addWidget(buildHardware());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buildFiscal());
    layout->addWidget(buildCounters());
    layout->addStretch();
    connect(&source_, &PrinterSource::stateChanged, this, &StatusPage::showState);
    // Fills the page before any signal arrives. It has to come after the build calls, because
    // showState dereferences the labels they put in values_ and lights_.
    showState();
}

QWidget* StatusPage::buildLights() {
    auto* box = new QGroupBox(QStringLiteral("Luzes"));
    auto* grid = new QFormLayout(box);
    for (const Light& light : kLights) {
        auto* dot = new QLabel(QStringLiteral("●"));
        dot->setObjectName(QString::fromLatin1(light.name) + QStringLiteral("Dot"));
        dot->setAccessibleName(QStringLiteral("Luz"));
        auto* text = valueLabel(QString::fromLatin1(light.name));
        grid->addRow(dot, text);
        // Both maps use the light's plain name as key; only the dot's object name carries the
        // "Dot" suffix.
        lights_[QString::fromLatin1(light.name)] = dot;
        values_[QString::fromLatin1(light.name)] = text;
    }
    return box;
}

QWidget* StatusPage::buildFiscal() {
    auto* box = new QGroupBox(QStringLiteral("Estado fiscal"));
    auto* form = new QFormLayout(box);
    // The first of each pair is the key showState writes to, so renaming one here means renaming
    // it there.
    const std::array rows{std::pair{"fiscalDay", u"Dia"}, std::pair{"openDocument", u"Documento aberto"},
                          std::pair{"lastExecution", u"Último retorno"},
                          std::pair{"portHolder", u"Porta serial"}};
    for (const auto& [name, caption] : rows) {
        QLabel* value = valueLabel(QString::fromLatin1(name));
        value->setWordWrap(true);
        form->addRow(QString::fromUtf16(caption) + u':', value);
        values_[QString::fromLatin1(name)] = value;
    }
    return box;
}

QWidget* StatusPage::buildCounters() {
    auto* box = new QGroupBox(QStringLiteral("Contadores e totais"));
    auto* form = new QFormLayout(box);
    for (const char* counter : kShownCounters) {
        const QString name = QStringLiteral("counter") + QString::fromLatin1(counter);
        // The assignment files the new label in values_ and also hands it to the form row. The
        // "counter" prefix must match the one showState puts before the field names.
        form->addRow(QString::fromLatin1(counter) + u':', values_[name] = valueLabel(name));
    }
    form->addRow(QStringLiteral("GT:"),
                 values_[QStringLiteral("grandTotal")] = valueLabel(QStringLiteral("grandTotal")));
    for (const DayFigure& figure : kDayFigures) {
        const QString name = QString::fromLatin1(figure.name);
        form->addRow(QString::fromUtf16(figure.caption) + u':', values_[name] = valueLabel(name));
    }
    return box;
}

QWidget* StatusPage::buildHardware() {
    auto* box = new QGroupBox(QStringLiteral("Hardware"));
    auto* layout = new QVBoxLayout(box);
    // Returns the button with its own type, so one helper serves radio buttons, check boxes and
    // the push button.
    auto addButton = [&](auto* button, const char* name) {
        button->setObjectName(QString::fromLatin1(name));
        layout->addWidget(button);
        return button;
    };
    // The three radio buttons end up with the same parent, which makes Qt keep them exclusive; the
    // check boxes below stay independent.
    paperOk_ = addButton(new QRadioButton(QStringLiteral("Papel normal")), "paperOk");
    paperLow_ = addButton(new QRadioButton(QStringLiteral("Pouco papel")), "paperLow");
    paperOut_ = addButton(new QRadioButton(QStringLiteral("Sem papel")), "paperOut");
    cover_ = addButton(new QCheckBox(QStringLiteral("Tampa aberta")), "coverOpen");
    drawer_ = addButton(new QCheckBox(QStringLiteral("Gaveta aberta")), "drawerOpen");
    offline_ = addButton(new QCheckBox(QStringLiteral("Off-line")), "offline");
    linkBroken_ = addButton(new QCheckBox(QStringLiteral("Cabo desligado")), "linkBroken");
    printError_ = addButton(new QCheckBox(QStringLiteral("Erro de impressão")), "printError");
    auto* reset = addButton(new QPushButton(QStringLiteral("Restaurar estado de fábrica…")), "factoryReset");
    actionResult_ = valueLabel(QStringLiteral("actionResult"));
    actionResult_->setWordWrap(true);
    layout->addWidget(actionResult_);

    // The paper choices ignore the checked value and write both flags, so picking one also clears
    // what another had set. "Pouco papel", for instance, turns paperOut off as it turns paperLow
    // on.
    toggle(paperOk_, [](PrinterCondition& p, bool) { p.paperOut = p.paperLow = false; });
    toggle(paperLow_, [](PrinterCondition& p, bool) {
        p.paperOut = false;
        p.paperLow = true;
    });
    toggle(paperOut_, [](PrinterCondition& p, bool) {
        p.paperOut = true;
        p.paperLow = false;
    });
    toggle(cover_, [](PrinterCondition& p, bool on) { p.coverOpen = on; });
    toggle(drawer_, [](PrinterCondition& p, bool on) { p.drawerOpen = on; });
    toggle(offline_, [](PrinterCondition& p, bool on) { p.offline = on; });
    toggle(linkBroken_, [](PrinterCondition& p, bool on) { p.linkBroken = on; });
    toggle(printError_, [](PrinterCondition& p, bool on) { p.printError = on; });
    connect(reset, &QPushButton::clicked, this, &StatusPage::resetToFactory);
    return box;
}

// Each toggle changes only its own flag, so a change made meanwhile by zavro-emu is kept.
void StatusPage::toggle(QAbstractButton* button, const std::function<void(PrinterCondition&, bool)>& apply) {
    // `clicked` comes from the user and not from setChecked, so showState can update the buttons
    // without writing back to the printer. `apply` is captured by copy because the caller's
    // function object is gone by the time of a click.
    connect(button, &QAbstractButton::clicked, this, [this, apply](bool on) {
        const bool done = source_.changePrinter([&](PrinterCondition& p) { apply(p, on); });
        actionResult_->setText(done ? QString() : QStringLiteral("Não foi possível mudar a impressora."));
        // Sets the controls again from the source's state, whatever the click left them showing;
        // this matters when the change failed.
        showState();
    });
}

void StatusPage::resetToFactory() {
    if (!confirmReset(this)) {
        return;
    }
    const ResetOutcome outcome = source_.factoryReset();
    // Only the two refusals are remembered, because only their reasons can pass by themselves. For
    // Done and Failed refusal_ is empty, so forgetPassedRefusal leaves their messages standing.
    refusal_ = outcome == ResetOutcome::PortHeld || outcome == ResetOutcome::DocumentOpen
                   ? std::optional<ResetOutcome>(outcome)
                   : std::nullopt;
    switch (outcome) {
        case ResetOutcome::Done:
            actionResult_->setText(QStringLiteral("Impressora de volta ao estado de fábrica."));
            break;
        case ResetOutcome::PortHeld:
            actionResult_->setText(QStringLiteral(
                "Recusado: um programa está com a porta aberta. Feche a porta e tente de novo."));
            break;
        case ResetOutcome::DocumentOpen:
            actionResult_->setText(
                QStringLiteral("Recusado: há um documento aberto. Termine-o ou cancele-o e tente de novo."));
            break;
        case ResetOutcome::Failed:
            actionResult_->setText(QStringLiteral("Não foi possível restaurar a impressora."));
            break;
    }
    showState();
}

// A refusal is said only while its reason holds: once the port is free or the document done, the
// user may try again.
void StatusPage::forgetPassedRefusal() {
    // Clears the message together with refusal_, so a message set later by another action is not
    // wiped on this refusal's account.
    if (refusal_ && !stillRefused(*refusal_, source_)) {
        refusal_.reset();
        actionResult_->clear();
    }
}

void StatusPage::showState() {
    // Comes first, so that each refresh, whatever caused it, also checks whether a shown refusal
    // still holds.
    forgetPassedRefusal();
    const DeviceState& state = source_.state();
    const PrinterCondition& p = state.printer;
    // Without known state the lights turn grey and show their captions, and the figures show a
    // dash. The port holder and the last outcome are read separately and are shown either way.
    const bool known = source_.hasState();
    for (const Light& light : kLights) {
        const QString name = QString::fromLatin1(light.name);
        const bool bad = light.isBad(p);
        // Three readings: the caption while nothing is known, otherwise the bad or the good text.
        // With paperOut set and paperLow clear, both paper lights read bad, one in the fault
        // colour and the other in the warning colour.
        values_[name]->setText(QString::fromUtf16(!known ? light.caption : bad ? light.bad : light.good));
        lights_[name]->setStyleSheet(
            QStringLiteral("color: %1")
                .arg(known ? toneColour(bad ? light.badTone : Tone::Good) : "#808080"));
    }
    // This row also carries the reason why there are no figures, since there is no fiscal day to
    // show then.
    values_[QStringLiteral("fiscalDay")]->setText(
        !known ? storeAbsence(source_)
        : state.day.open
            ? QStringLiteral("Aberto desde ") + QString::fromStdString(formatDateTime(state.day.openedAt))
            : QStringLiteral("Fechado"));
    values_[QStringLiteral("openDocument")]->setText(known ? openDocumentText(state) : QString());
    values_[QStringLiteral("lastExecution")]->setText(lastExecutionText(source_.lastOutcome()));
    const auto& holder = source_.portHolder();
    values_[QStringLiteral("portHolder")]->setText(
        holder ? QStringLiteral("Ocupada por %1 (processo %2)")
                     .arg(holder->program.empty() ? QStringLiteral("?")
                                                  : QString::fromStdString(holder->program))
                     .arg(holder->pid)
               : QStringLiteral("Livre"));
    for (const auto& field : counterFields()) {
        const QString name = QStringLiteral("counter") + QString::fromLatin1(field.name);
        // Uses find because counterFields() may name counters this page has no label for;
        // operator[] would add a null label for those and the next call would dereference it.
        if (auto found = values_.find(name); found != values_.end()) {
            found->second->setText(known ? QString::fromStdString(zeroPadded(state.counters.*field.member, 6))
                                         : kNoFigure);
        }
    }
    values_[QStringLiteral("grandTotal")]->setText(known ? money(state.counters.grandTotalCents) : kNoFigure);
    for (const DayFigure& figure : kDayFigures) {
        values_[QString::fromLatin1(figure.name)]->setText(known ? money(figure.cents(state.day.totals))
                                                                 : kNoFigure);
    }
    // The blockers last until the function returns, so none of the setChecked calls below sends a
    // signal.
    const QSignalBlocker blockers[]{QSignalBlocker(paperOk_),    QSignalBlocker(paperLow_),
                                    QSignalBlocker(paperOut_),   QSignalBlocker(cover_),
                                    QSignalBlocker(drawer_),     QSignalBlocker(offline_),
                                    QSignalBlocker(linkBroken_), QSignalBlocker(printError_)};
    // Exactly one of the three paper conditions is true, with paperOut winning when both flags are
    // set. That matters because Qt does not let the checked button of an exclusive group be
    // unchecked directly: it goes off when another is checked. Going from no paper to low paper,
    // the first call has no effect and the second moves the mark.
    paperOut_->setChecked(p.paperOut);
    paperLow_->setChecked(!p.paperOut && p.paperLow);
    paperOk_->setChecked(!p.paperOut && !p.paperLow);
    cover_->setChecked(p.coverOpen);
    drawer_->setChecked(p.drawerOpen);
    offline_->setChecked(p.offline);
    linkBroken_->setChecked(p.linkBroken);
    printError_->setChecked(p.printError);
}
