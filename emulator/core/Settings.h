// The printer's configuration: what a technician programs once and the receipts then use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zavro::emu {

struct TaxRate {
    std::string id;        // e.g. "Ta"
    int basisPoints = 0;   // 1800 = 18.00 %
    bool service = false;  // ISS rather than ICMS
};

struct PaymentMethod {
    int index = 0;  // the number the commands name it by
    std::string description;
};

struct BarcodeSetting {
    int symbology = 2;
    int moduleWidth = 2;
    int heightDots = 100;
    int textPosition = 4;
    int textFont = 2;
    bool enabled = true;
};

struct Settings {
    std::vector<TaxRate> taxRates;
    std::vector<PaymentMethod> paymentMethods;
    std::vector<std::string> headerLines;  // the user's cliché at the top of every document
    std::string applicationName;
    std::string applicationVersion;
    BarcodeSetting messageBarcode;
    int lastPort = 1;
    int printerSpeed = 38400;
    int ecfNumber = 1;
    int storeNumber = 1;
    std::string currencySymbol = "R$";
    std::string operatorName;

    const TaxRate* findTaxRate(const std::string& id) const;
    const PaymentMethod* findPaymentMethod(int index) const;

    // What a printer leaves the factory with.
    static Settings factory();
};

}  // namespace zavro::emu
