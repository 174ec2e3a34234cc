// The panel's fiscal-memory page: one row per Z, and a button that saves the whole memory in the
// legal layout accounting software reads.
#pragma once

#include <QWidget>
#include <functional>

#include "FiscalMemoryModel.h"

class PrinterSource;
class QLabel;

class FiscalMemoryPage : public QWidget {
  public:
    explicit FiscalMemoryPage(PrinterSource& source, QWidget* parent = nullptr);

    // Asks where to save, starting at the suggested path; empty when the user gives up. A save
    // dialog by default; tests put their answer here.
    std::function<QString(QWidget*, const QString& suggestedPath)> chooseFile;

  private:
    void saveLegalFile();

    PrinterSource& source_;
    FiscalMemoryModel model_;
    QLabel* outcome_ = nullptr;
};
