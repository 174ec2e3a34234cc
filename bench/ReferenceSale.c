/*
 * Makes small durable sales on a SQLite database that is set up afresh on opening. The handle
 * carries one connection, its prepared statements and a count of committed sales. Each sale binds
 * its values, runs the three writes between begin and commit, and advances the count, from which
 * the next sale's receipt and position are derived. The connection is opened without SQLite's
 * mutexes, so a handle must not be used by two threads at once.
 */
#include "ReferenceSale.h"

#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

struct ReferenceSale {
    sqlite3* db;
    sqlite3_stmt* begin;
    sqlite3_stmt* item;
    sqlite3_stmt* registers;
    sqlite3_stmt* journal;
    sqlite3_stmt* commit;
    sqlite3_stmt* rollback;
    sqlite3_int64 sold;
};

/* The registers row is inserted here because the sale only updates id 1; without it the UPDATE
   would succeed and change nothing. WITHOUT ROWID keeps an item in the primary key's own tree, so
   its insert needs no separate index. */
static const char* const kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE items(document_id INTEGER NOT NULL, position INTEGER NOT NULL, code TEXT NOT NULL,"
    " description TEXT NOT NULL, unit TEXT NOT NULL, tax TEXT NOT NULL, quantity_milli INTEGER NOT NULL,"
    " price_milli INTEGER NOT NULL, gross_cents INTEGER NOT NULL, PRIMARY KEY(document_id, position))"
    " WITHOUT ROWID;"
    "CREATE TABLE registers(id INTEGER PRIMARY KEY, gross INTEGER NOT NULL, items_sold INTEGER NOT NULL,"
    " tax_ta INTEGER NOT NULL, gt INTEGER NOT NULL);"
    "INSERT INTO registers VALUES(1, 0, 0, 0, 0);"
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, coo INTEGER NOT NULL, printed_at INTEGER NOT NULL,"
    " body TEXT NOT NULL);";

static const char* const kItemLine =
    "001 78912341234 Produto XYZ\n     1,000 Cx X 3,500 Ta                     3,50\n";

/* Returns NULL after printing the error. Stepping NULL gives SQLITE_MISUSE, so run() then reports
   0. */
static sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = NULL;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, NULL) != SQLITE_OK) {
        fprintf(stderr, "reference sale: %s\n", sqlite3_errmsg(db));
    }
    return statement;
}

/* Steps a statement that returns no row and readies it for the next call. */
static int run(sqlite3_stmt* statement) {
    const int done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

ReferenceSale* reference_sale_open(const char* file) {
    /* Zeroed, so that closing after a failed set-up finalizes NULL statements, which does nothing. */
    ReferenceSale* sale = calloc(1, sizeof *sale);
    if (sale == NULL) {
        return NULL;
    }
    remove(file);
    if (sqlite3_open_v2(file, &sale->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        NULL) != SQLITE_OK ||
        sqlite3_exec(sale->db, kSchema, NULL, NULL, NULL) != SQLITE_OK) {
        fprintf(stderr, "reference sale: %s\n", sqlite3_errmsg(sale->db));
        reference_sale_close(sale);
        return NULL;
    }
    sale->begin = prepare(sale->db, "BEGIN IMMEDIATE");
    sale->item =
        prepare(sale->db,
                "INSERT INTO items VALUES(?1, ?2, '78912341234', 'Produto XYZ', 'Cx', 'Ta', 1000, 3500, ?3)");
    sale->registers = prepare(sale->db,
                              "UPDATE registers SET gross = gross + ?1, items_sold = items_sold + 1,"
                              " tax_ta = tax_ta + ?1, gt = gt + ?1 WHERE id = 1");
    sale->journal = prepare(sale->db, "INSERT INTO journal(coo, printed_at, body) VALUES(?1, ?2, ?3)");
    sale->commit = prepare(sale->db, "COMMIT");
    sale->rollback = prepare(sale->db, "ROLLBACK");
    return sale;
}

int reference_sale_sell(ReferenceSale* sale) {
    const sqlite3_int64 cents = 350;
    /* With 49 sold the next sale is receipt 1, position 49; with 50 it is receipt 2, position 0.
       The pair stays unique, as the primary key demands. */
    const sqlite3_int64 receipt = sale->sold / 50 + 1;
    if (!run(sale->begin)) {
        return 0;
    }
    sqlite3_bind_int64(sale->item, 1, receipt);
    sqlite3_bind_int64(sale->item, 2, sale->sold % 50);
    sqlite3_bind_int64(sale->item, 3, cents);
    sqlite3_bind_int64(sale->registers, 1, cents);
    sqlite3_bind_int64(sale->journal, 1, receipt);
    sqlite3_bind_int64(sale->journal, 2, (sqlite3_int64)time(NULL));
    sqlite3_bind_text(sale->journal, 3, kItemLine, -1, SQLITE_STATIC);
    /* The first failure skips the remaining steps and rolls back, so the next BEGIN does not meet
       an open transaction. The count stays as it was, and the next call uses the same receipt and
       position. */
    if (!run(sale->item) || !run(sale->registers) || !run(sale->journal) || !run(sale->commit)) {
        run(sale->rollback);
        return 0;
    }
    ++sale->sold;
    return 1;
}

void reference_sale_close(ReferenceSale* sale) {
    if (sale == NULL) {
        return;
    }
    /* Statements go before the connection, because sqlite3_close() refuses with SQLITE_BUSY while
       one is left. */
    sqlite3_finalize(sale->begin);
    sqlite3_finalize(sale->item);
    sqlite3_finalize(sale->registers);
    sqlite3_finalize(sale->journal);
    sqlite3_finalize(sale->commit);
    sqlite3_finalize(sale->rollback);
    sqlite3_close(sale->db);
    free(sale);
}
