// What --check-layout prints: the face each part of a window is drawn in, one line each on the
// output, and every fault on the error stream (a fixed-pitch face, a clipped label), so a packager
// or a test sees how the window looks on this machine's fonts without looking at it.
#pragma once

#include <QString>
#include <ostream>

class QFont;
class QWidget;

class LayoutReport {
  public:
    LayoutReport(std::ostream& out, std::ostream& errors) : out_(out), errors_(errors) {}

    // "Fonte <part>: <family>, <n> px"; a fixed-pitch face is a fault.
    void font(const QString& part, const QFont& font);
    // Each label under root whose caption shows cut is a fault.
    void labels(const QWidget& root);
    void fault(const QString& line);

    // Says when nothing was wrong; the exit code, 0 when nothing was and 1 otherwise.
    int finish();

  private:
    std::ostream& out_;
    std::ostream& errors_;
    int clippedLabels_ = 0;
    int faults_ = 0;
};
