// The journal as a list of documents by COO. Rows are read a page at a time as the view scrolls
// (canFetchMore/fetchMore), so a journal of any length opens at once.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "JournalReader.h"

class JournalModel : public QAbstractListModel {
  public:
    static constexpr std::size_t kPageSize = 200;

    using QAbstractListModel::QAbstractListModel;

    // Starts again on this journal (null: none yet).
    void setReader(zavro::emu::JournalReader* reader);
    // The journal may have grown (new rows appear when everything before was loaded) or been erased.
    void refresh();

    const zavro::emu::JournalDocument* document(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    std::int64_t lastLoadedId() const { return rows_.empty() ? 0 : rows_.back().lastId; }

    zavro::emu::JournalReader* reader_ = nullptr;
    std::vector<zavro::emu::JournalDocument> rows_;
    std::int64_t newestId_ = 0;  // the newest entry in the store when last looked at
};
