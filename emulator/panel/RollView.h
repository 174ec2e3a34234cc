// The paper roll on screen: a white strip of 48 columns on a dark background, a dashed cut line
// after each document. A read-only text editor, so text can be selected and screen readers read it.
// Where documents end is the journal's to say: each line keeps where it ends on the tape, and the
// lines that end a document are marked as the journal names them.
#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QStringList>

class RollView : public QPlainTextEdit {
  public:
    explicit RollView(QWidget* parent = nullptr);

    // Adds printed lines, with where each ends on the tape when known; the newest stays in view only
    // while the user is at the bottom.
    void appendLines(const QStringList& lines, const QList<qint64>& lineEnds = {});
    // Draws a cut line under the lines that end at these tape offsets (in order), where shown.
    void markDocumentEnds(const QList<qint64>& ends);
    void restart();

  protected:
    void paintEvent(QPaintEvent* event) override;
};
