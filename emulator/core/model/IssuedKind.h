// The kind of a document the printer issued: what the store keeps beside every document.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zavro::emu {

enum class IssuedKind {
#define ISSUED_KIND(kind, stored, title, name) kind,
#include "model/IssuedKinds.def"
#undef ISSUED_KIND
};

struct IssuedKindRow {
    IssuedKind kind;
    std::string_view stored;
    std::string_view title;  // empty for documents of an earlier layout
    const char16_t* name;
};

std::span<const IssuedKindRow> issuedKinds();
const IssuedKindRow& issuedKindRow(IssuedKind kind);
std::optional<IssuedKind> issuedKindNamed(std::string_view stored);

}  // namespace zavro::emu
