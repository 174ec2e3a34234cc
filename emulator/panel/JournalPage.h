// The journal: its documents on the left, the chosen one's text as printed on the right, and
// the export of that document or of its whole day as PNG or PDF.
#pragma once

#include <QWidget>
#include <functional>

#include "JournalModel.h"
#include "RollPicture.h"

class PrinterSource;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;

class JournalPage : public QWidget {
  public:
    enum class Format { Png, Pdf };

    explicit JournalPage(PrinterSource& source, QWidget* parent = nullptr);

    JournalModel& model() { return model_; }
    // Asks where to save, offering a path in the user's pictures (PNG) or documents (PDF) folder;
    // tests replace it so no dialog waits for a click. Empty: cancelled.
    std::function<QString(QWidget*, const QString& suggestedPath, Format)> chooseFile;

    // The chosen document (the newest one when none is chosen), and every document of its day.
    roll::Strip documentLines();
    roll::Strip dayLines();
    bool exportLines(const roll::Strip& strip, const QString& file, Format format, const QString& title);

    // Chooses the newest document (End), the oldest (Home), or the one with a COO; false when the
    // journal has no such document.
    bool chooseNewest();
    bool chooseOldest();
    bool chooseCoo(std::int64_t coo);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sizeToContent();
    QWidget* buildGoTo();
    bool chooseRow(int row);
    void goToTypedCoo();
    void loadEarlierAtTheTop();
    void showDocument();
    // `title` names what is saved ("Dia 17/12/2026"); the suggested file is named after it.
    void saveTo(const roll::Strip& strip, const QString& title, Format format);
    void exportDocument(Format format);
    void exportDay(Format format);
    const zavro::emu::JournalDocument* chosen() const;

    PrinterSource& source_;
    JournalModel model_;
    zavro::emu::JournalReader* reader_ = nullptr;
    QListView* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* exportResult_ = nullptr;
    QLineEdit* goToCoo_ = nullptr;
    QLabel* goToResult_ = nullptr;
};
