/* The floor a sale is held to: what a sale must write, in plain C on plain SQLite, with nothing of
 * the library's own work. One transaction (BEGIN IMMEDIATE) inserts the item row, adds the item to
 * the day's totals and the GT (one row of registers, one UPDATE), inserts the journal row and
 * commits; WAL, synchronous=FULL, every statement prepared once. */
#ifndef ZAVRO_BENCH_REFERENCE_SALE_H
#define ZAVRO_BENCH_REFERENCE_SALE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ReferenceSale ReferenceSale;

/* Creates the database `file` (removed first); NULL when it cannot be set up. */
ReferenceSale* reference_sale_open(const char* file);
/* One sale of R$ 3,50; 0 when it was not committed. */
int reference_sale_sell(ReferenceSale* sale);
void reference_sale_close(ReferenceSale* sale);

#ifdef __cplusplus
}
#endif

#endif
