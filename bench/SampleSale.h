// The library calls of one sale, as the window's click on "Vender Item" makes them: the sale with
// the menu's sample arguments, then the status query. Shared by every benchmark that sells.
#pragma once

namespace bench {

// The sales of one receipt before a new one is opened, as in a long but ordinary sale.
inline constexpr int kItemsPerReceipt = 50;

// The status query writes into the 20 blanks the caller offers, as the window's string does.
// True when both calls succeeded.
bool sellSampleItem(char (&statusText)[21]);

}  // namespace bench
