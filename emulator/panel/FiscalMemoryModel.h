// The fiscal memory as a table: one row per Z reduction, amounts as the roll prints them.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "model/FiscalMemoryRecord.h"

class FiscalMemoryModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(std::vector<zavro::emu::FiscalMemoryRecord> records);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    std::vector<zavro::emu::FiscalMemoryRecord> records_;
};
