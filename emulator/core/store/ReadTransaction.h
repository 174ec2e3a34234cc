// One read transaction on the store for as long as it lives, so that several reads (the state, the
// fiscal memory, the journal) all come from the same commit however other processes commit meanwhile.
#pragma once

namespace zavro::emu {

class Store;

class ReadTransaction {
  public:
    // Begins a read transaction on `store` unless one is already open there (a change, or an outer
    // read), whose own then holds; nullptr holds nothing.
    explicit ReadTransaction(Store* store);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // False when the transaction could not begin.
    bool ok() const { return ok_; }

  private:
    Store* began_ = nullptr;  // the store whose transaction this one ends
    bool ok_ = true;
};

}  // namespace zavro::emu
