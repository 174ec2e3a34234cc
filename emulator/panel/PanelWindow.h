// The panel's window: the paper roll on the left; the printer's state, fiscal memory and journal
// on the right.
#pragma once

#include <QMainWindow>
#include <filesystem>

#include "PrinterSource.h"

class JournalPage;
class RollView;
class StatusPage;

class PanelWindow : public QMainWindow {
  public:
    explicit PanelWindow(const std::filesystem::path& folder, QWidget* parent = nullptr);

    PrinterSource& source() { return source_; }
    StatusPage& statusPage() { return *status_; }
    JournalPage& journalPage() { return *journal_; }

  private:
    QWidget* buildRoll();

    PrinterSource source_;
    RollView* roll_ = nullptr;
    StatusPage* status_ = nullptr;
    JournalPage* journal_ = nullptr;
};
