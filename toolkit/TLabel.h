// A text label sized to its caption; its buddy edit takes the label's caption as accessible name.
// Where the form's font draws the caption wider than the room the label has (up to the next
// widget on its row, or its parent's edge), the label steps its pixel size down until the caption
// fits, so no neighbour covers part of it. A caption that fits keeps the form's font.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
  public:
    TLabel(QWidget* parent, const QString& componentName, const QString& caption, const QRect& geometry);

  protected:
    // Its neighbours are all placed by the time the label is shown.
    void showEvent(QShowEvent* event) override;

  private:
    void fitCaption();
    // Pixels from the label's left edge to the nearest widget on its row, or to its parent's edge.
    int room() const;

    int boxHeight_;
    bool stepped_ = false;
};
