/*
 * Spells an amount in cents as Portuguese words, the whole currency units first and the centavos
 * after. The whole part is cut into millions, thousands and units, each group is worded as a
 * number below a thousand, and the joining words are chosen as the pieces are put together. With
 * "reais" as the plural, 123456 cents give "mil duzentos e trinta e quatro reais e cinquenta e
 * seis centavos".
 */
#include "runtime/stations/AmountInWords.h"

#include <array>
#include <vector>

namespace zavro::emu {

namespace {

constexpr std::array<const char*, 20> kUnits{
    "zero", "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez",  "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Indexed by the tens digit; the first two are blank because values below 20 come from kUnits.
constexpr std::array<const char*, 10> kTens{"",          "",         "vinte",   "trinta",  "quarenta",
                                            "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<const char*, 10> kHundreds{
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;

// 1 to 999: "cento e vinte e três".
std::string belowThousand(std::int64_t n) {
    // Exactly 100 has a word of its own; the table's "cento" serves 101 to 199.
    if (n == 100) {
        return "cem";
    }
    std::vector<std::string> words;
    if (n >= 100) {
        words.emplace_back(kHundreds[static_cast<std::size_t>(n / 100)]);
    }
    const std::int64_t rest = n % 100;
    // 342 gives three words, "trezentos e quarenta e dois", while 115 gives two, "cento e quinze".
    if (rest >= 20) {
        words.emplace_back(kTens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10 != 0) {
            words.emplace_back(kUnits[static_cast<std::size_t>(rest % 10)]);
        }
    } else if (rest > 0) {
        words.emplace_back(kUnits[static_cast<std::size_t>(rest)]);
    }
    std::string text;
    for (const auto& word : words) {
        text += (text.empty() ? "" : " e ") + word;
    }
    return text;
}

struct Group {
    std::int64_t value;
    std::string words;
};

// 1 to 999.999.999; "e" joins the last group when it is below a hundred or a round hundred.
std::string wholeNumber(std::int64_t n) {
    std::vector<Group> groups;
    const std::int64_t millions = n / kMillion;
    const std::int64_t thousands = n / kThousand % kThousand;
    const std::int64_t units = n % kThousand;
    if (millions > 0) {
        groups.push_back({millions, millions == 1 ? "um milhão" : belowThousand(millions) + " milhões"});
    }
    if (thousands > 0) {
        // One thousand is plain "mil", without "um", unlike "um milhão".
        groups.push_back({thousands, thousands == 1 ? "mil" : belowThousand(thousands) + " mil"});
    }
    if (units > 0) {
        groups.push_back({units, belowThousand(units)});
    }
    // Needs at least one group, which holds because the caller passes only numbers above zero.
    std::string text = groups.front().words;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size();
        // 1.005 becomes "mil e cinco" and 1.200 "mil e duzentos", but 1.234 "mil duzentos e trinta
        // e quatro".
        const bool joined = last && (groups[i].value < 100 || groups[i].value % 100 == 0);
        text += (joined ? " e " : " ") + groups[i].words;
    }
    return text;
}

}  // namespace

// Zero cents give an empty string. The whole part must stay below a thousand million, or the
// millions group would index past the end of kHundreds.
std::string amountInWords(std::int64_t cents, const CurrencyNames& currency) {
    const std::int64_t whole = cents / 100;
    const std::int64_t fraction = cents % 100;
    std::string text;
    if (whole > 0) {
        // Round millions take "de", as in "dois milhões de reais"; 1.500.000 does not: "um milhão
        // e quinhentos mil reais".
        const char* joint = whole % kMillion == 0 ? " de " : " ";  // "um milhão de reais"
        text = wholeNumber(whole) + (whole == 1 ? " " + currency.singular : joint + currency.plural);
    }
    if (fraction > 0) {
        const std::string centsText = belowThousand(fraction) + (fraction == 1 ? " centavo" : " centavos");
        // The "e" appears only after a whole part, so 5 cents alone read "cinco centavos".
        text += (text.empty() ? "" : " e ") + centsText;
    }
    return text;
}

}  // namespace zavro::emu
