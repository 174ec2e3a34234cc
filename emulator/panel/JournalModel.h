// The journal as a list of documents by COO. The list holds a run of consecutive documents, read a
// page at a time by the primary key: further down as the view scrolls (canFetchMore/fetchMore),
// further up on request, and a jump (the newest document, a COO) starts the run where it lands, so
// a journal of any length opens at once and its end is one seek away.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <ctime>
#include <vector>

#include "JournalReader.h"
#include "JournalSeek.h"

class JournalModel : public QAbstractListModel {
  public:
    static constexpr std::size_t kPageSize = 200;

    using QAbstractListModel::QAbstractListModel;

    // Starts again on this journal, at its oldest document (both null: none yet).
    void setReader(zavro::emu::JournalReader* reader, JournalSeek* seek);
    // The journal may have grown (new rows appear when everything before was loaded) or been erased.
    void refresh();

    const zavro::emu::JournalDocument* document(int row) const;
    // The row of the newest or oldest document, loading it first; -1 when the journal is empty.
    int newestRow();
    int oldestRow();
    // The row of the document with this COO, loading it first; -1 when the journal has none.
    int rowOfCoo(std::int64_t coo);

    bool canFetchEarlier() const;
    // The page above the first row; returns how many rows came in at the top.
    int fetchEarlier();

    // A row as the list shows it: COO, date and time, the kind's full name.
    static QString rowText(std::int64_t coo, std::time_t printedAt, const QString& kind);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    std::int64_t lastLoadedId() const { return rows_.empty() ? 0 : rows_.back().lastId; }
    // Replaces the run with these rows: where a jump lands.
    void startAt(std::vector<zavro::emu::JournalDocument> rows);

    zavro::emu::JournalReader* reader_ = nullptr;
    JournalSeek* seek_ = nullptr;
    std::vector<zavro::emu::JournalDocument> rows_;
    std::int64_t oldestId_ = 0;  // the oldest entry in the store
    std::int64_t newestId_ = 0;  // the newest entry in the store when last looked at
};
