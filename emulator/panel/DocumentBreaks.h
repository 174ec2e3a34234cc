// Where one document ends on the roll: its closing '=' rule, the second of the pair around it.
#pragma once

#include <QString>

class DocumentBreaks {
  public:
    // True when this line closes a document; lines must be given in order.
    bool closesDocument(const QString& line);
    void restart() { inside_ = false; }

  private:
    bool inside_ = false;
};
