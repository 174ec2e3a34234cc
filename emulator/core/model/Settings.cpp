/*
 * Looks up entries of the configured lists by their key and builds the factory configuration. Each
 * finder scans its list in order, so the first of two entries with the same key wins, and an
 * unknown key gives nullptr.
 */
#include "model/Settings.h"

namespace zavro::emu {

// The pointer leads into `taxRates` itself, so it must not be kept across a change to that list;
// the other finders work the same way.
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

const NonFiscalTotalizer* Settings::findTotalizer(int index) const {
    for (const auto& totalizer : nonFiscalTotalizers) {
        if (totalizer.index == index) {
            return &totalizer;
        }
    }
    return nullptr;
}

const ManagementReport* Settings::findReport(int index) const {
    for (const auto& report : managementReports) {
        if (report.index == index) {
            return &report;
        }
    }
    return nullptr;
}

const ChequeLayout* Settings::findChequeLayout(int bank) const {
    for (const auto& layout : chequeLayouts) {
        if (layout.bank == bank) {
            return &layout;
        }
    }
    return nullptr;
}

// Members not assigned here keep their defaults from the struct; `chequeLayouts` stays empty, so
// findChequeLayout() finds nothing in it.
Settings Settings::factory() {
    Settings settings;
    // Rates are in hundredths of a percent, so 700 is 7.00 %; of these only "Sa" is a service
    // rate.
    settings.taxRates = {{"Ta", 1800, false}, {"Tb", 1200, false}, {"Tc", 700, false}, {"Sa", 500, true},
                         {"F", 0, false},     {"I", 0, false},     {"N", 0, false}};
    settings.paymentMethods = {{1, "Dinheiro", false},
                               {2, "Cheque", false},
                               {3, "Cartao de credito", true},
                               {4, "Cartao de debito", true}};
    // The two marked true are cash movements, which a non-fiscal receipt does not sell.
    settings.nonFiscalTotalizers = {{1, "Sangria", true},
                                    {2, "Fundo de troco", true},
                                    {3, "Recebimento", false},
                                    {4, "Conta de luz", false}};
    settings.managementReports = {{1, "Relatorio geral"}};
    settings.headerLines = {"ZAVRO EMULADOR LTDA", "Rua do Teste, 100 - Centro", "CNPJ 11.222.333/0001-81",
                            "IE 000.000.000.000"};
    return settings;
}

}  // namespace zavro::emu
