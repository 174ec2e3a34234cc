// Where one document ends on the roll: the '=' rule right under the footer's last line (the
// printer's name and the time). Text a caller prints, even a line of '=', never ends a document.
#pragma once

#include <QString>

class DocumentBreaks {
  public:
    // True when this line closes a document; lines must be given in order.
    bool closesDocument(const QString& line);
    void restart() { afterFooter_ = false; }

  private:
    bool afterFooter_ = false;
};
