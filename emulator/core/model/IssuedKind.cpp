/*
 * Finds a document kind's row by enumerator or by its stored text, the latter by scanning the
 * table.
 */
#include "model/IssuedKind.h"

#include <array>

namespace zavro::emu {

namespace {

constexpr std::array kKinds{
#define ISSUED_KIND(kind, stored, title, name) IssuedKindRow{IssuedKind::kind, stored, title, name},
#include "model/IssuedKinds.def"
#undef ISSUED_KIND
};

}  // namespace

std::span<const IssuedKindRow> issuedKinds() {
    return kKinds;
}

const IssuedKindRow& issuedKindRow(IssuedKind kind) {
    // The enum and the table expand the same list, so an enumerator's value is its row's index.
    return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<IssuedKind> issuedKindNamed(std::string_view stored) {
    for (const auto& row : kKinds) {
        if (row.stored == stored) {
            return row.kind;
        }
    }
    return std::nullopt;
}

}  // namespace zavro::emu
