/*
 * Copies the texts of all seven panel rows at the moment a box is shown, so later changes to the
 * form leave the record alone; messages() drops the error boxes.
 */
#include "RecordedDialogs.h"

#include "commands/TForm1.h"

std::vector<QString> RecordedDialogs::messages() const {
    std::vector<QString> texts;
    for (const ShownBox& box : boxes) {
        if (box.kind == ShownBox::Kind::Message)
            texts.push_back(box.text);
    }
    return texts;
}

void RecordedDialogs::record(ShownBox::Kind kind, const QString& text) {
    ShownBox box{kind, text, {}};
    for (std::size_t i = 0; i < box.panel.size(); ++i)
        box.panel[i] = form_->Edits[i]->text();
    boxes.push_back(box);
}
