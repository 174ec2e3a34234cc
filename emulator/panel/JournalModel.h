// The journal as a list of documents, each once, as the ledger's rows name them: kind, COO, date and
// total. The list holds a run of consecutive documents, read a page at a time by the journal's
// primary key: further down as the view scrolls (canFetchMore/fetchMore), further up on request,
// and a jump (the newest document, a COO) starts the run where it lands, so a journal of any length
// opens at once and its end is one seek away.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "model/IssuedKind.h"
#include "store/JournalReader.h"

class JournalModel : public QAbstractListModel {
  public:
    static constexpr std::size_t kPageSize = 200;

    using QAbstractListModel::QAbstractListModel;

    // Starts again on this journal, at its oldest document (null: none yet).
    void setReader(zavro::emu::JournalReader* reader);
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

    // A kind's name as people say it ("Cupom fiscal", "Redução Z").
    static QString kindName(zavro::emu::IssuedKind kind);
    // A row as the list shows it: COO (blank for the day opening), movement date, kind (a
    // cancellation with the COO it cancels) and the total of a document that has one; a cancelled
    // document says so, and by which COO when it was cancelled after its close.
    static QString rowText(const zavro::emu::JournalDocument& document);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    std::int64_t lastLoadedId() const { return rows_.empty() ? 0 : rows_.back().lastEntryId; }
    // Replaces the run with these rows: where a jump lands.
    void startAt(std::vector<zavro::emu::JournalDocument> rows);

    zavro::emu::JournalReader* reader_ = nullptr;
    std::vector<zavro::emu::JournalDocument> rows_;
    std::int64_t oldestId_ = 0;  // the oldest entry in the store
    std::int64_t newestId_ = 0;  // the newest entry in the store when last looked at
};
