// The printer's configuration: what a technician programs once and the receipts then use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ChequeLayout.h"
#include "model/CompanyData.h"
#include "model/PrinterZone.h"

namespace zavro::emu {

struct TaxRate {
    std::string id;        // e.g. "Ta"
    int basisPoints = 0;   // 1800 = 18.00 %
    bool service = false;  // ISS rather than ICMS

    bool operator==(const TaxRate&) const = default;
};

struct PaymentMethod {
    int index = 0;  // the number the commands name it by
    std::string description;
    bool allowsVoucher = false;  // a credit/debit voucher may be issued for it

    bool operator==(const PaymentMethod&) const = default;
};

struct NonFiscalTotalizer {
    int index = 0;
    std::string name;
    bool monetary = false;  // cash withdrawal or change fund: not sold in a non-fiscal receipt

    bool operator==(const NonFiscalTotalizer&) const = default;
};

struct ManagementReport {
    int index = 0;
    std::string name;

    bool operator==(const ManagementReport&) const = default;
};

struct CurrencyNames {
    std::string singular = "real";
    std::string plural = "reais";

    bool operator==(const CurrencyNames&) const = default;
};

struct BarcodeSetting {
    int symbology = 2;
    int moduleWidth = 2;
    int heightDots = 100;
    int textPosition = 4;
    int textFont = 2;
    bool enabled = true;

    bool operator==(const BarcodeSetting&) const = default;
};

// The operator a printer leaves the factory with, until Config_Operador names one.
inline constexpr const char* kFactoryOperator = "OPERADOR";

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
    std::string operatorName = kFactoryOperator;
    int cashDesk = 0;
    std::vector<NonFiscalTotalizer> nonFiscalTotalizers;
    std::vector<ManagementReport> managementReports;
    bool paperCut = true;
    bool daylightSaving = false;
    // The printer's own clock, as seconds ahead of the host's (behind when negative), set by a
    // technician with `zavro-emu clock set`.
    std::int64_t clockOffsetSeconds = 0;
    std::int64_t zoneOffsetSeconds = kBrazilZoneOffsetSeconds;  // its time zone, seconds east of UTC
    int documentSpacing = 1;                                    // blank lines after each document
    int lineSpacing = 30;                                       // dots between lines
    std::string logoHex;
    int logoQuality = 1;
    bool logoEnabled = false;
    CompanyData company;
    CurrencyNames currency;
    std::vector<ChequeLayout> chequeLayouts;
    std::string logFolder;  // inside the output folder, as mapped from the caller's path
    bool logEnabled = false;

    const TaxRate* findTaxRate(const std::string& id) const;
    const PaymentMethod* findPaymentMethod(int index) const;
    const NonFiscalTotalizer* findTotalizer(int index) const;
    const ManagementReport* findReport(int index) const;
    const ChequeLayout* findChequeLayout(int bank) const;

    // What a printer leaves the factory with.
    static Settings factory();

    bool operator==(const Settings&) const = default;
};

}  // namespace zavro::emu
