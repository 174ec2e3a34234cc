/*
 * Plays a run of trading days through the printer library, so that a folder ends up holding the
 * history a till would leave. Till points the library at the folder, then for each day moves the
 * printer's clock through the control panel while the port is closed, and makes that day's calls.
 * Which documents a receipt brings is decided by remainders of its number within the day, so a
 * given size plays the same mix each time. Results pass through expect, whose first refusal ends
 * the run and becomes the error text.
 */
#include "YearFixture.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "runtime/device/ClockSetting.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/StateDirectory.h"

namespace bench {

namespace {

std::u16string utf16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// Blanks the library writes its answer into, as a program's buffer.
struct Blanks {
    explicit Blanks(std::size_t size) : text(size, u' ') {}
    char16_t* data() { return text.data(); }
    // The leading digits of the answer, as a number.
    std::int64_t number() const {
        // Stops at the first character that is no digit: 1234 followed by blanks gives 1234, and
        // an untouched buffer gives 0.
        std::int64_t n = 0;
        for (char16_t c : text) {
            if (c < u'0' || c > u'9') {
                break;
            }
            n = n * 10 + (c - u'0');
        }
        return n;
    }
    std::u16string text;
};

std::u16string cents(std::int64_t amount) {
    return utf16(std::to_string(amount));
}

// 08:00 on the first day plus `day` days, local time.
std::time_t morningOf(int day) {
    std::tm when{};
    when.tm_year = 2025 - 1900;
    when.tm_mon = 0;
    // mktime carries the overflow into later months: day 30 asks for 32 January and gets 1
    // February.
    when.tm_mday = 2 + day;
    when.tm_hour = 8;
    // Lets mktime work out whether summer time applies, so the hour stays 08:00 on both sides of a
    // change.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

// The year's calls, one day after the other; the first refused call stops it.
class Till {
  public:
    Till(const std::filesystem::path& folder, const YearSize& size, HostClock hostNow)
        : folder_(folder), size_(size), hostNow_(hostNow) {}

    bool run(std::string& error) {
        setenv(zavro::emu::kStateDirVariable, folder_.c_str(), 1);
        // The variable is set before the reset, so that the device made next is the one in this
        // folder.
        zavro::emu::exports::resetDevice();
        for (int day = 0; day < size_.days && failed_.empty(); ++day) {
            if (!setPrinterClockTo(folder_, morningOf(day), hostNow_)) {
                failed_ = "the printer's clock, day " + std::to_string(day + 1);
                break;
            }
            oneDay();
            if ((day + 1) % 20 == 0) {
                std::fprintf(stderr, "  day %d of %d\n", day + 1, size_.days);
            }
        }
        zavro::emu::exports::resetDevice();
        error = failed_;
        return failed_.empty();
    }

  private:
    // The call has already run when its result gets here, so after a refusal the rest of the
    // receipt is still sent; the receipt and day loops are what stop. Keeping the first failure
    // names the cause rather than what followed from it.
    void expect(std::int32_t result, const char* call) {
        if (result != 0 && failed_.empty()) {
            failed_ = std::string(call) + " refused at receipt " + std::to_string(receipt_);
        }
    }

    void oneDay() {
        expect(ZAVRO_Serial_Abrir_Porta(38400, 3), "Abrir_Porta");
        expect(ZAVRO_RelatorioFiscal_Abrir_Dia(), "Abrir_Dia");
        expect(ZAVRO_NaoFiscal_Fundo_Troco(u"20000", 2), "Fundo_Troco");
        for (int r = 0; r < size_.receiptsPerDay && failed_.empty(); ++r) {
            ++receipt_;
            fiscalReceipt(r);
            if (r % 40 == 39) {
                nonFiscalReceipt(r);
            }
            // With 500 receipts this comes after r = 250, once that receipt is closed and before
            // the next opens.
            if (r == size_.receiptsPerDay / 2) {
                middayPapers();
            }
        }
        Blanks number(4);
        expect(ZAVRO_RelatorioFiscal_RZ(0, 0, 2, number.data()), "RZ");
        expect(ZAVRO_Serial_Fechar_Porta(), "Fechar_Porta");
    }

    void fiscalReceipt(int r) {
        if (r % 25 == 0) {
            expect(ZAVRO_Fiscal_Abrir_Cupom(u"12345678909", u"Cliente da loja", u"Rua das Flores 10", u"", 1),
                   "Abrir_Cupom");
        } else {
            expect(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0), "Abrir_Cupom");
        }
        static const char16_t* const kRates[] = {u"Ta", u"Tb", u"Tc", u"F"};
        for (int k = 0; k < size_.itemsPerReceipt; ++k) {
            // Spreads prices over 100 to 999 cents with no randomness: receipt 1, item 0 gives
            // 107. The call is told 3 decimals, so the price is sent times ten: 107 goes as 1070,
            // still 1.07.
            const std::int64_t priceCents = 100 + (receipt_ * 7 + k * 13) % 900;
            const std::u16string code = utf16("7890000" + std::to_string(100000 + k * 37 + r % 11));
            const std::u16string description = utf16("Produto " + std::to_string(k + 1));
            expect(ZAVRO_Fiscal_Vender_Item(code.c_str(), description.c_str(), k % 5 == 4 ? u"1500" : u"1000",
                                            3, k % 5 == 4 ? u"kg" : u"UN", cents(priceCents * 10).c_str(), 3,
                                            kRates[k % 4], k % 2),
                   "Vender_Item");
        }
        if (r % 10 == 3) {
            expect(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"10", 2, 1, 0), "Desconto_Acrescimo_Item");
        }
        if (r % 25 == 7 && size_.itemsPerReceipt >= 2) {
            expect(ZAVRO_Fiscal_Cancelar_Item(u"1"), "Cancelar_Item");
        }
        // Takes 0.500 off item 2, which was sold as 1.000. Remainder 11 of 50 never meets
        // remainder 7 of 25, so no receipt has both this and its item 1 cancelled.
        if (r % 50 == 11 && size_.itemsPerReceipt >= 2) {
            expect(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"2", u"500", 3), "Cancelar_Item_Parcial");
        }
        Blanks due(20);
        expect(ZAVRO_Fiscal_Obter_SubTotal(due.data()), "Obter_SubTotal");
        if (r % 20 == 5) {
            expect(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"5", 2, 0, 0), "Desconto_Acrescimo_Subtotal");
            // A fresh buffer, so that no digits of the first subtotal can trail a shorter second
            // one.
            due = Blanks(20);
            expect(ZAVRO_Fiscal_Obter_SubTotal(due.data()), "Obter_SubTotal");
        }
        pay(r, due.number());
        expect(ZAVRO_Fiscal_Fechar_Cupom(0, 0), "Fechar_Cupom");
        afterClose(r, due.number());
    }

    // Cards pay the amount due; one in ten is split between a cheque and cash; the rest is cash,
    // rounded up to ten reais, so there is change.
    void pay(int r, std::int64_t due) {
        if (r % 10 <= 1) {
            expect(ZAVRO_Fiscal_Pagamento(r % 10 == 0 ? u"3" : u"4", cents(due).c_str(), 2, u"", u""),
                   "Pagamento");
        } else if (r % 10 == 2) {
            // The cash part is due - due / 2, so an odd cent is not lost: 1001 is paid as 500 by
            // cheque and 501 + 500 in cash, leaving 500 of change.
            expect(ZAVRO_Fiscal_Pagamento(u"2", cents(due / 2).c_str(), 2, u"Cheque", u""), "Pagamento");
            expect(ZAVRO_Fiscal_Pagamento(u"1", cents(due - due / 2 + 500).c_str(), 2, u"", u""),
                   "Pagamento");
        } else {
            // More than the due even when that is already round: 1234 is paid with 2000, and 2000
            // with 3000.
            expect(ZAVRO_Fiscal_Pagamento(u"1", cents((due / 1000 + 1) * 1000).c_str(), 2, u"", u""),
                   "Pagamento");
        }
    }

    // A voucher for some card payments (one of them reversed), a payment moved, a receipt cancelled.
    void afterClose(int r, std::int64_t due) {
        // A multiple of 20 is also a multiple of 10, which pay settled with u"3" for the whole
        // due, so the voucher matches a payment that was made.
        if (r % 20 == 0) {
            expect(ZAVRO_NaoFiscal_Abrir_CCD(u"3", cents(due).c_str(), 2, u"1"), "Abrir_CCD");
            expect(ZAVRO_NaoFiscal_Fechar_CCD(0), "Fechar_CCD");
            if (r % 100 == 0) {
                Blanks counters(76);
                expect(ZAVRO_Obter_Contadores(counters.data()), "Obter_Contadores");
                // Read right after the voucher closes, before another document can move the
                // counters on, so the reversal names that voucher.
                const std::u16string coo = counters.text.substr(4, 6);
                expect(ZAVRO_NaoFiscal_Cancelar_CCD(u"3", cents(due).c_str(), 2, u"1", coo.c_str()),
                       "Cancelar_CCD");
                expect(ZAVRO_NaoFiscal_Fechar_CCD(0), "Fechar_CCD");
            }
        } else if (r % 100 == 53) {
            expect(ZAVRO_Fiscal_Cancelar_Cupom(), "Cancelar_Cupom");
        } else if (r % 50 == 13) {
            expect(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"100", 2), "Cancelar_Pagamento");
        }
    }

    void nonFiscalReceipt(int r) {
        expect(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 0), "Abrir_Comprovante");
        expect(ZAVRO_NaoFiscal_Vender_Item(u"03", u"1500", 2), "NaoFiscal_Vender_Item");
        expect(ZAVRO_NaoFiscal_Vender_Item(u"04", u"8990", 2), "NaoFiscal_Vender_Item");
        Blanks due(20);
        expect(ZAVRO_NaoFiscal_Obter_SubTotal(due.data()), "NaoFiscal_Obter_SubTotal");
        expect(ZAVRO_NaoFiscal_Pagamento(u"1", u"20000", 2, u"", u""), "NaoFiscal_Pagamento");
        expect(ZAVRO_NaoFiscal_Fechar_Comprovante(0), "Fechar_Comprovante");
        if (r % 200 == 79) {
            expect(ZAVRO_NaoFiscal_Cancelar_Comprovante(), "Cancelar_Comprovante");
        }
    }

    void middayPapers() {
        expect(ZAVRO_NaoFiscal_Sangria(u"15000", 2), "Sangria");
        expect(ZAVRO_RelatorioFiscal_LeituraX(), "LeituraX");
        expect(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), "Abrir_Relatorio_Gerencial");
        expect(ZAVRO_NaoFiscal_Imprimir_Linha(u"Fechamento do primeiro turno"), "Imprimir_Linha");
        expect(ZAVRO_NaoFiscal_Imprimir_Linha(u"Operador: Caixa 01"), "Imprimir_Linha");
        expect(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(0), "Fechar_Relatorio_Gerencial");
    }

    std::filesystem::path folder_;
    YearSize size_;
    HostClock hostNow_;
    std::string failed_;
    // Runs on across days while r starts over at 0, so the mix of documents repeats daily but the
    // prices shift.
    std::int64_t receipt_ = 0;
};

}  // namespace

zavro::emu::ControlPanel* controlPanelOf(const std::filesystem::path& folder) {
    // One panel per folder for the run: opening a store checks it, which a long year makes slow.
    static std::filesystem::path panelFolder;
    static std::unique_ptr<zavro::emu::ControlPanel> panel;
    // Asking for another folder destroys the panel held so far, so a pointer returned earlier is
    // good only until then. A failed open leaves null, and the next call tries again.
    if (!panel || panelFolder != folder) {
        std::string error;
        panel = zavro::emu::ControlPanel::open(folder, error);
        panelFolder = folder;
    }
    return panel.get();
}

bool setPrinterClockTo(const std::filesystem::path& folder, std::time_t when, HostClock hostNow) {
    zavro::emu::ControlPanel* panel = controlPanelOf(folder);
    return panel != nullptr &&
           zavro::emu::setPrinterClock(*panel, when, hostNow()) == zavro::emu::ClockOutcome::Done;
}

std::time_t dayAfterYear(const YearSize& size) {
    // Days count from 0, so the last one built is size.days - 1: 300 days end on 28 October 2025,
    // and this gives 29 October at 08:00.
    return morningOf(size.days);
}

bool buildYear(const std::filesystem::path& folder, const YearSize& size, std::string& error,
               HostClock hostNow) {
    return Till(folder, size, hostNow).run(error);
}

}  // namespace bench
