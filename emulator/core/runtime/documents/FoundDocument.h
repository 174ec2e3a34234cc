// What a guard of the document engine finds: the open document, or why it may not be used.
#pragma once

#include "model/CallResult.h"
#include "model/Receipt.h"

namespace zavro::emu::document {

// The open document of a kind, or the failure that stands for it not being there or not being
// in the right phase.
class Found {
  public:
    // Implicit both ways, so that a guard simply returns the one or the other.
    Found(Receipt& receipt) : receipt_(&receipt) {}
    Found(CallResult failure) : failure_(failure) {}

    explicit operator bool() const { return receipt_ != nullptr; }
    const CallResult& failure() const { return failure_; }
    Receipt& operator*() const { return *receipt_; }
    Receipt* operator->() const { return receipt_; }

  private:
    Receipt* receipt_ = nullptr;
    CallResult failure_;
};

}  // namespace zavro::emu::document
