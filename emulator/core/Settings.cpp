/*
 * Finds configured tax rates and payment methods by linear search, and builds the settings a new
 * device starts with.
 */
#include "Settings.h"

namespace zavro::emu {

// The first match wins and an unknown id gives nullptr. The pointer aims into taxRates, so
// changing that vector can leave it dangling.
const TaxRate* Settings::findTaxRate(const std::string& id) const {
    for (const auto& rate : taxRates) {
        if (rate.id == id) {
            return &rate;
        }
    }
    return nullptr;
}

const PaymentMethod* Settings::findPaymentMethod(int index) const {
    for (const auto& method : paymentMethods) {
        if (method.index == index) {
            return &method;
        }
    }
    return nullptr;
}

Settings Settings::factory() {
    Settings settings;
    // Sa is the single service rate: 500 basis points, 5.00 %.
    settings.taxRates = {{"Ta", 1800, false}, {"Tb", 1200, false}, {"Tc", 700, false}, {"Sa", 500, true},
                         {"F", 0, false},     {"I", 0, false},     {"N", 0, false}};
    settings.paymentMethods = {
        {1, "Dinheiro"}, {2, "Cheque"}, {3, "Cartao de credito"}, {4, "Cartao de debito"}};
    settings.headerLines = {"ZAVRO EMULADOR LTDA", "Rua do Teste, 100 - Centro", "CNPJ 00.000.000/0001-00",
                            "IE 000.000.000.000"};
    return settings;
}

}  // namespace zavro::emu
